#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/forms/control.h"
#include "platform/runtime_error.h"

namespace platform {

// A control array: elements share a name and one handler that takes the index.
template <class T>
class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

    // Design: creates element `index`; its events reach the array's handlers.
    T& add(int index) {
        auto element = std::make_unique<T>(form_, name_, index);
        T& ref = *element;
        wire(ref, index);
        elements_[index] = std::move(element);
        return ref;
    }

    // Error 340 when the element does not exist.
    T& operator[](int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) raiseError(err::ControlArrayElementMissing);
        return *it->second;
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    const std::string& name() const { return name_; }

    std::function<void(int)> onClick;
    std::function<void(int)> onLostFocus;

  private:
    void wire(T& element, int index) {
        element.onLostFocus = [this, index] {
            if (onLostFocus) onLostFocus(index);
        };
        if constexpr (requires { element.onClick; }) {
            element.onClick = [this, index] {
                if (onClick) onClick(index);
            };
        }
    }

    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace platform
