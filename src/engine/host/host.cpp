/*
 * Registers each host in one pointer as it is constructed; a host destroyed after being replaced
 * leaves its successor registered.
 */
#include "engine/host/host.h"

#include <stdexcept>

namespace Tarvo {
namespace {

Host* currentHost = nullptr;

}  // namespace

Host& Host::current() {
    if (currentHost == nullptr) throw std::logic_error("No host exists");
    return *currentHost;
}

Host::Host() {
    currentHost = this;
}

Host::~Host() {
    if (currentHost == this) currentHost = nullptr;
}

}  // namespace Tarvo
