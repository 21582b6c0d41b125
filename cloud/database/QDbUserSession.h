#pragma once
// What the database layer needs of the account side: who is signed in now, the sign-in
// event that (re)starts the layer, and the sign-in busy overlay that the connection watch
// hides when the connection drops. The account manager provides one; tests use a small
// stand-in. Held by shared ownership, so it never dangles.
#include <functional>
#include <string>

#include "engine/core/Event.h"

class QDbUserSession {
public:
    virtual ~QDbUserSession() = default;

    // The id of the signed-in user; empty when nobody is signed in.
    virtual std::string currentUserId() const = 0;
    // Raised after every successful sign-in, registration or account link.
    virtual engine::Event<>& OnUserLogged() = 0;
    // Hides the sign-in busy overlay (nothing to do when there is none).
    virtual void hideSignInBlocker() {}
};
