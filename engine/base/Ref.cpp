#include "engine/base/Ref.h"

namespace engine {

Counted::~Counted() {
    if (alive_) *alive_ = false;
}

void Counted::letGo() {
    if (--holders_ > 0) return;
    if (alive_) *alive_ = false;
    holders_ = 1;  // A handle that a destructor takes to its own object must not destroy it again.
    std::default_delete<Counted>()(this);
}

std::shared_ptr<const bool> Counted::lifeline() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
