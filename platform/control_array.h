#pragma once

#include "platform/graphical_button.h"
#include "platform/surface.h"
#include "platform/timer.h"

#include <QPointer>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// New members of a control array: a control of the same kind with the
// settings of `first` (geometry, font, colours, caption, interval, ...),
// the same parent, and hidden. Pictures and drawings are not copied.
GraphicalButton *cloneControl(const GraphicalButton &first);
Surface *cloneControl(const Surface &first);
StretchImage *cloneControl(const StretchImage &first);
Timer *cloneControl(const Timer &first);
// The settings every widget shares, for clones of other widget kinds.
void copyWidgetSettings(const QWidget &from, QWidget &to);

// A numbered array of like controls. The first member is made by the
// window; load(i) adds member i as a copy of the first member's settings,
// hidden; unload(i) destroys it again. Members belong to their Qt parent;
// members without a parent belong to the array.
template <class Control> class ControlArray {
public:
    using Clone = std::function<Control *(const Control &first)>;

    ControlArray(
        int firstIndex, Control *first,
        Clone clone = [](const Control &f) { return cloneControl(f); })
        : firstIndex_(firstIndex), clone_(std::move(clone)) {
        members_[firstIndex] = first;
    }
    ~ControlArray() {
        for (auto &[index, member] : members_)
            if (index != firstIndex_ && member && !member->parent())
                delete member.data();
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    // Loads member `index`; loading one that is already loaded is an error,
    // as is loading from a first member that is gone.
    Control &load(int index) {
        if (isLoaded(index))
            throw std::logic_error("control array member " + std::to_string(index) +
                                   " is already loaded");
        Control *first = members_[firstIndex_].data();
        if (!first)
            throw std::logic_error("control array has lost its first member");
        Control *member = clone_(*first);
        members_[index] = member;
        return *member;
    }
    // Unloads member `index` (not the first one); an unloaded index is left alone.
    void unload(int index) {
        if (index == firstIndex_)
            throw std::logic_error("the first member of a control array cannot be unloaded");
        const auto found = members_.find(index);
        if (found == members_.end())
            return;
        delete found->second.data();
        members_.erase(found);
    }

    bool isLoaded(int index) const {
        const auto found = members_.find(index);
        return found != members_.end() && found->second;
    }
    Control &operator[](int index) const { return at(index); }
    Control &at(int index) const {
        const auto found = members_.find(index);
        if (found == members_.end() || !found->second)
            throw std::out_of_range("control array member " + std::to_string(index) +
                                    " is not loaded");
        return *found->second;
    }
    int firstIndex() const { return firstIndex_; }
    // The loaded indices in ascending order.
    std::vector<int> indices() const {
        std::vector<int> result;
        for (const auto &[index, member] : members_)
            if (member)
                result.push_back(index);
        return result;
    }
    std::size_t size() const { return indices().size(); }

private:
    int firstIndex_;
    Clone clone_;
    std::map<int, QPointer<Control>> members_;
};

} // namespace platform
