// The keys typed ahead, oldest first. Keys are taken from the front and
// arrive at the back a read's worth at a time, so the storage is a vector
// read from an index: taking a key moves nothing, and the space of taken
// keys is used again once the queue runs empty or is mostly taken.
#pragma once

#include <cstddef>
#include <vector>

#include "console/keys.hpp"

namespace orbworks {

class KeyQueue {
public:
    bool empty() const { return head_ == keys_.size(); }
    std::size_t size() const { return keys_.size() - head_; }
    // The key at place i, 0 being the next one taken.
    const Key& operator[](std::size_t i) const { return keys_[head_ + i]; }

    Key take_front() { return keys_[head_++]; }

    void append(const Key* typed, std::size_t n) {
        if (empty()) {
            clear();
        } else if (head_ >= keys_.size() / 2) {
            // Mostly taken: move the few keys left to the front, so the
            // storage stays within twice the keys that wait.
            keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        keys_.insert(keys_.end(), typed, typed + n);
    }

    void erase(std::size_t i) { keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(head_ + i)); }

    void clear() {
        keys_.clear();
        head_ = 0;
    }

private:
    std::vector<Key> keys_;
    std::size_t head_ = 0;  // keys_[head_] is the next key taken
};

}  // namespace orbworks
