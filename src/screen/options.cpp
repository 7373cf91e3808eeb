/*
 * Holds the preference records as globals and moves them to and from a stream. Saving and loading
 * must go through the fields in the same order with the same sizes, because the calls pass values
 * without names.
 */
#include "screen/options.h"

#include <limits>
#include <utility>

#include "core/reader.h"
#include "core/writer.h"

BoxStyles boxStyles;
HelpHints helpHints;
UserSettings userSettings;

bool takeHint(Hint hint) {
    // Answers the old value and clears it in one step, so a second call gives false.
    return std::exchange(helpHints[hint], false);
}

void clearHint(Hint hint) {
    helpHints[hint] = false;
}

String keyHint(Command command, const String& purpose) {
    return "<?Press '\\" + keyName(keyOf(command)) + "' " + purpose + ">";
}

void resetPreferences() {
    boxStyles = {};
    helpHints = {};
    userSettings = {};
}

void savePreferences(Writer& out) {
    for (const BoxStyle style : boxStyles.ofKind) out.enumerator(style);
    for (const bool pending : helpHints.pending) out.flag(pending);
    out.flag(userSettings.keepPlayerCentred);
    out.flag(userSettings.backspaceCancels);
    out.flag(userSettings.deleteCancels);
    // Holds the place of the one byte that loadPreferences skips.
    out.uint8(0);
    out.int32(userSettings.walkLimit);
}

void loadPreferences(Reader& in) {
    for (BoxStyle& style : boxStyles.ofKind) style = in.enumerator<BoxStyle>(boxStyleCount);
    for (bool& pending : helpHints.pending) pending = in.flag();
    userSettings.keepPlayerCentred = in.flag();
    userSettings.backspaceCancels = in.flag();
    userSettings.deleteCancels = in.flag();
    in.skip(1);
    // The field has 32 bits, but the accepted range ends at 32767.
    userSettings.walkLimit = in.int32In(0, std::numeric_limits<std::int16_t>::max());
}
