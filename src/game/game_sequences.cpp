#include "game/game_sequences.h"

#include "core/name.h"
#include "core/random.h"
#include "core/save_files.h"
#include "creatures/flight_path.h"
#include "creatures/player.h"
#include "game/globals.h"
#include "game/player_ui.h"
#include "generation/plans_file.h"
#include "generation/world_generation.h"
#include "objects/catalogue.h"
#include "objects/game_state.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/timeline.h"
#include "screen/pane.h"
#include "world/field_of_view.h"
#include "world/map.h"
#include "world/map_view.h"

namespace {

// What would otherwise be found wanting only after a character has been made, or a whole game played.
void prepareFiles() {
    requireWritableSaveDirectory();
    loadFeatureFile();
}

// Null when creation was left without a character.
Target createPlayer() {
    const Target player = newPlayer([](const Target& subject) { return PlayerUI::create({.subject = subject}); });
    clearMessages();
    return player;
}

void placePlayer() {
    Map::centreView(start_point);
    const Point corner = Map::levelAt(start_point).getBorderRect().topLeft();
    Target square;
    do {
        const Point offset{randInt(level_width), randInt(level_height)};
        square = Map::getTile({corner + offset, 0});
    } while (!square->canPerform(msg_checkLevel, thePlayer));
    square->perform(msg_take, thePlayer);
}

void showWelcome() {
    constexpr Rectangle textArea{1, 0, 37, 4};
    Pane pane(boxStyles[WindowKind::main], "Welcome");
    pane.addTextArea(textArea, "You have travelled to the dead city Texarkana seeking your destiny.  "
                               "You cover your nose at the noxious stench of the building nearby.      "
                               "The sun is rising in the west.");
    pane.draw();
    getKey();
}

void playNewWorld() {
    Map::generate();
    const ScopedMapClip clip;
    placePlayer();
    restoring = false;
    showWelcome();
    runTimeline();
}

// The counters come first, since every serial and name is checked against them. The clock is set before any level is
// loaded, since whatever wakes there schedules its events from the present time.
void readSavedGame() {
    const FileSession session;
    Name::loadCounter();
    loadSerialCounter();
    requireGlobals();
    loadGlobals();
    tearingDown = false;
    restoring = true;
    loadTimeline();
    Map::load();
    loadPlayerLevel();
}

void playSavedWorld() {
    const ScopedMapClip clip;
    Map::getLevelHandle(playerLevel).getLevel();
    Player::get()->drawStatus();
    restoring = false;
    thePlayer->act(msg_updateView);
    // Waking has put the player in line with everyone else, but the game was left at the player's turn.
    rescheduleTurn(Player::get()->restoredKeyboard(), atOnce);
    runTimeline();
}

void writeSaveInfo() {
    Writer out;
    out.flag(gameState == GameState::saved);
    writeSaveFile(saveInfoFile, out);
}

// Each step lets go of objects, and writing those takes serials and names: so the counters come after all of them.
void writeSavedGame() {
    const FileSession session;
    landAllFlights();
    tearingDown = true;
    Map::save();
    saveTimeline();
    clearGrammar();
    Player::release();
    tearingDown = false;
    saveGlobals();
    closeObjectStore();
    saveSerialCounter();
    Name::saveCounter();
    writeSaveInfo();
}

// Leaves nothing in memory, and nothing that the next game could notice.
void forgetGame() {
    resetMessages();
    clearGrammar();
    clearFeatureFile();
    Name::clearAll();
    sightRange = 0;
    playerLevel = {};
    clearScreen();
}

void endGame() {
    const RefreshPause pause;
    writeSavedGame();
    commitSaveFiles();
    forgetGame();
}

void abandonGame() {
    closeObjectStore();
    discardSaveFiles();
    forgetGame();
}

} // namespace

void newGame() {
    const CursorKeeper cursor;
    prepareFiles();
    resetOptions();
    clearScreen();
    Name::clearAll();
    resetTime();
    resetSerialCounter();

    if (!createPlayer()) return abandonGame();
    playNewWorld();
    endGame();
}

void restoreGame() {
    const CursorKeeper cursor;
    prepareFiles();
    clearScreen();
    readSavedGame();
    playSavedWorld();
    endGame();
}
