// Reading, eating, looking through and identifying.
#include "items/item_test.h"
#include "items/machine_part.h"
#include "objects/player_handle.h"

namespace {

class Using : public ItemTest {
protected:
    // Mutates a book until its label names the subject, so the subject must be spelled as on the
    // label; one that no book has would loop for ever.
    static Target bookOn(const std::string& subject) {
        const Target book = makeBook();
        while (labelOf(book) != "a book on " + subject) book->act(msg_mutate);
        return book;
    }
};

} // namespace

TEST_F(Using, ABookTeachesByTheResearchRollAndIsForgottenInTime) {
    // A better roll teaches more and lasts longer: a fumble gives 1 point for 900 seconds, a
    // triumph 4 points for 3000.
    const struct {
        Check roll;
        const char* verb;
        int gain;
        int seconds;
    } cases[] = {{Check::fumble, "delve into", 1, 900},
                 {Check::failure, "study", 2, 1200},
                 {Check::success, "research", 3, 2100},
                 {Check::triumph, "cram", 4, 3000}};
    thePlayer = user;
    standIn().skills[Skill::research] = 3;
    for (const auto& [roll, verb, gain, seconds] : cases) {
        standIn().nextCheck = roll;
        // The label says "tumbling" while the skill and the message say acrobatics, so a book's
        // subject is not simply the name of its skill.
        bookOn("tumbling")->perform(msg_readBy, user);
        EXPECT_EQ(takeMessages(), std::string("The stranger ") + verb + " acrobatics.");
        // Stops one second short to show that the gain is still whole, then runs the last second
        // to see it go. The skill is back at 0 before the next roll is tried.
        runFor(seconds - 1);
        EXPECT_EQ(standIn().skills[Skill::acrobatics], gain);
        runFor(1);
        EXPECT_EQ(standIn().skills[Skill::acrobatics], 0);
        // Drops what was said while time ran, so that the next case compares its own message
        // alone.
        takeMessages();
    }
}

TEST_F(Using, ABookTeachesNothingOutsideItsLevelsOrToOthers) {
    const Target book = bookOn("influencing people");
    // The player is turned away below the book's levels at 1 and above them at 4, 6 and 7. Level 2
    // is tried with a reader who is not the player.
    const std::pair<int, const char*> cases[] = {{1, "The stranger look at the pictures."},
                                                 {4, "The stranger know the text well enough."},
                                                 {6, "The stranger know the text well enough."},
                                                 {7, "The stranger reminisce."},
                                                 {2, ""}};
    for (const auto& [level, message] : cases) {
        // An empty message marks the case of the other reader: its first character is the closing
        // zero, so isPlayer becomes false.
        standIn().isPlayer = *message != '\0';
        standIn().skills[Skill::diplomacy] = level;
        book->perform(msg_readBy, user);
        EXPECT_EQ(takeMessages(), message);
        EXPECT_EQ(standIn().skills[Skill::diplomacy], level);
    }
}

TEST_F(Using, OnlyAToadstoolPoisons) {
    named(makeFood(), "a mushroom")->perform(msg_eaten, user);
    EXPECT_EQ(standIn().deathVerb, "");
    named(makeFood(), "a toadstool")->perform(msg_eaten, user);
    EXPECT_EQ(standIn().deathVerb, "poisoned");
    EXPECT_EQ(standIn().lastBlow.damage[DamageType::vapor], 6);
    EXPECT_EQ(standIn().lastBlow.element[Element::poison], 100);
}

TEST_F(Using, ATelescopeIdentifiesWholeKinds) {
    const Target used = named(makeScope(), "a gilded spyglass");
    // The clones are never looked at or used themselves, so a new name on them shows that the
    // whole kind has become known.
    const Target spare = used->clone();
    const Target coil = make<MachinePart>(ItemRequest{}, PartKind::teslaCoil);
    const Target otherCoil = coil->clone();
    // With nothing to look at, the use fails and teaches nothing, so the coil below still has its
    // vague name.
    EXPECT_FALSE(used->act(msg_lookThrough));
    EXPECT_EQ(labelOf(otherCoil), "a coil");

    EXPECT_TRUE(used->perform(msg_lookThrough, coil));
    EXPECT_EQ(labelOf(spare), "a telescope");
    EXPECT_EQ(labelOf(otherCoil), "a tesla coil");
    // Knowing the kind changes the label but does not mark this one coil; the flags belong to the
    // single thing.
    EXPECT_FALSE(otherCoil->testFlag(flag_identified | flag_examined));
    otherCoil->setFlag(flag_examined);
    // One of the two flags is enough for the combined question.
    EXPECT_TRUE(otherCoil->testFlag(flag_identified | flag_examined));
    // Other kinds of machine part stay unknown: identifying the coil has not spread to the
    // chamber.
    EXPECT_EQ(labelOf(make<MachinePart>(ItemRequest{}, PartKind::gatlingChamber)), "a chamber");
}

TEST_F(Using, AKaleidoscopeChangesWhatItShows) {
    const Target scope = named(makeScope(), "a cloudy spyglass");
    const Target bone = makeRemains(Species::wolf);
    EXPECT_EQ(labelOf(bone), "a wolf bone");
    EXPECT_EQ(bone->getImage().glyph, ';');

    // One look changes the bone's glyph and also reveals what the spyglass is.
    scope->perform(msg_lookThrough, bone);
    EXPECT_EQ(bone->getImage().glyph, '~');
    EXPECT_EQ(labelOf(scope), "a kaleidoscope");
}
