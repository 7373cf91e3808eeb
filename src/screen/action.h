// An entry of an action menu: something that the player can do with a thing or a person.
#pragma once

#include "core/string.h"
#include "rules/image.h"
#include "rules/message.h"

struct Action {
    Message code;

    String name() const;
    Image key() const;

    String menuText(int width) const;
    Image menuKey() const { return key(); }

    bool operator==(const Action&) const = default;
};
