#pragma once

#include <stdexcept>

namespace Tarvo {

/// A reason why the game cannot run on this machine, worded in one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarvo
