// PlayerUI, the player's actor: on each turn it reads a key and carries out that key's command.
#pragma once

#include "creatures/actor.h"
#include "rules/calendar.h"

struct Turn;

// A repeated walk lies in its inventory, and gets its turns for as long as it does.
class PlayerUI final : public Actor {
public:
    // With its first turn scheduled.
    static Target create(const ActorInit& init);

    explicit PlayerUI(const ActorInit& init) : Actor(init) {}
    explicit PlayerUI(ObjectReader& in);
    void save(Writer& out) const override;

    TypeTag gettype() const override { return tg_playerui; }
    bool istype(TypeTag tag) const override { return tag == tg_playerui || Actor::istype(tag); }
    bool perform(Message message, Target other) override;

private:
    bool takeTurn();
    void beginTurn(const Turn& turn);
    void searchPassively();
    void endTurn(Turn& turn);

    GameTime lastTurnTime = 0; // of the last passive search
};
