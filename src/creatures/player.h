// Player, the creature that the person at the keyboard plays.
// Its jobs are spread over the player_*.cpp files.
#pragma once

#include "creatures/character_class.h"
#include "creatures/creature.h"
#include "objects/player_handle.h"
#include "rules/calendar.h"

// The numbers of both are saved.
enum class Burden : std::int32_t { none, stressed, overloaded };
enum class Hunger : std::int32_t { full, normal, hungry, starving, starved };

inline constexpr int NUM_BURDENS = 3;
inline constexpr int NUM_HUNGER_STAGES = 5;

using SkillRecords = EnumTable<Skill, SkillVal, NUM_SKILLS>;

class Player : public Creature {
public:
    Player();
    Player(const Player& other);
    explicit Player(ObjectReader& in);
    void save(Writer& out) const override;

    // The one that is being played, who has to exist.
    static Pinned<Player> get();
    // At the end of a game: writes the player out, unless that has happened, and lets go of the handle.
    static void release();

    // The controller of a player who has been read back, checked to be one that reads keys.
    Target restoredKeyboard() const;

    // Making a character. `begin` makes this one thePlayer, and starts the hunger clock.
    void becomeCharacter(Sex chosenSex, const CharacterClass& characterClass);
    void setName(const String& typed) { name.set(typed); }
    void begin(Target keyboard);

    TypeTag gettype() const override { return tg_player; }
    bool istype(TypeTag tag) const override { return tag == tg_player || Creature::istype(tag); }
    Target clone() override { return make<Player>(*this); }

    // The proper name comes with its markup escaped, ready for a message.
    String getName(NameForm form) const override;

    bool canPerform(Message message, const Target& other) const override;
    bool perform(Message message, Target other) override;
    int getVal(Query query) const override;

    int getSkill(Skill skill, SkillSum sum) const override;
    void changeSkill(Skill skill, int amount) override;
    void setSkillBase(Skill skill, int base) { skills[skill].base = base; }
    List<SkillVal> skillList() const; // a copy of the records, for a menu
    void takeDamage(const AttackRecord& attack) override;

    void setParent(Target newParent) override;
    Target detach(int count = wholeStack) override;
    bool insert(Target thing) override;
    bool remove(Target thing) override;

    void drawStatus() const;
    void updateBurden();
    void daylight(DayPhase phase) const;

protected:
    void afterLoading() override;

private:
    static constexpr char glyph = '@';

    static SkillRecords untrainedSkills();
    void loadCharacterFile();
    void saveCharacterFiles() const;
    String typedName() const;
    void noteLoadChanged(const Target& thing);

    // player_actions.cpp
    bool performAndRedraw(Message message, const Target& other);
    bool mutateAndRedraw();
    bool attack(Message message, const Target& victim);
    bool reply() const;
    bool changeGear(Message message, const Target& entry);
    bool climb(Message message, const Target& way);
    bool cross(Message message, const Target& other);
    bool askPlace(Message message) const;
    bool updateView();
    void restCursorOnMap() const;

    // player_status.cpp
    void drawNameAndWeapons() const;
    void drawAttributes() const;
    void drawCondition() const;

    // player_hunger.cpp
    void startHunger();
    bool nourish(Message message, const Target& meal);
    bool growHungrier();

    // player_account.cpp
    bool addUnpaid(const Target& thing);
    bool removeUnpaid(const Target& thing);
    bool settleAccount(const Target& keeper);
    List<Target> billOf(const Target& keeper) const;
    void offerToPay(const Target& keeper);
    bool payFor(const Target& ware, const Target& keeper);

    // player_level_up.cpp
    bool checkLevel();
    void riseOneLevel();
    void raiseAttribute();
    void trainSkills(int trainings);
    bool mayTrain(Skill skill) const;

    // player_sheet.cpp
    bool showCharacterSheet() const;

    // player_death.cpp
    void dieOf(const AttackRecord& attack);

    SkillRecords skills = untrainedSkills();
    std::int32_t classFlags = 0;
    std::int32_t combatFlags = 0;
    Reputation reputation;
    bool moved = false; // since the beginning of the last turn
    Burden burden = Burden::none;
    Hunger hunger = Hunger::normal;
    List<Target> unpaidItems; // two entries reach the same stack once their things have merged
};

// Runs character creation, and answers thePlayer: null when it was left through "Quit".
Target newPlayer(Target (*makeController)(const Target& player));

// Reads playerLevel and thePlayer of a saved game. The player itself is read when it is first used.
void loadPlayerLevel();
