#pragma once
#include <string>

namespace zandor {

// A picture shown by a control: a member of a named picture set (an image list
// such as "linepics" with index 1..n, or a single picture with index 0), and an
// optional second picture of the same set drawn over it, its white parts see-through.
struct PictureRef {
    std::string set;
    int index = 0;
    int overlay = 0;

    bool empty() const { return set.empty(); }
    // The artwork id: "linepics_3", or the set name alone for a single picture.
    std::string id() const { return index > 0 ? set + "_" + std::to_string(index) : set; }
    std::string overlayId() const { return overlay > 0 ? set + "_" + std::to_string(overlay) : std::string(); }
    bool operator==(const PictureRef&) const = default;
};

} // namespace zandor
