#pragma once
// The start of play of a game, called once the shell's count-down has closed.
class ICustomStart {
public:
    virtual ~ICustomStart() = default;
    virtual void CustomStart() = 0;
};
