#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace blorvik {

/// A component that the renderer can find: it is on its type's list for as long as it is live.
template <class T, class Base = Component>
class Listed : public Base {
public:
    ~Listed() override {
        if (this->isLive()) unlist();
    }

    /// In the order in which they were enabled.
    static std::span<T* const> all() { return list_; }

protected:
    void onEnable() override { list_.push_back(self_ = static_cast<T*>(this)); }
    void onDisable() override { unlist(); }

private:
    void unlist() {
        if (const auto place = std::ranges::find(list_, self_); place != list_.end()) list_.erase(place);
    }

    static inline std::vector<T*> list_;
    T* self_ = nullptr;
};

}  // namespace blorvik
