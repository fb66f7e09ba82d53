/*
 * Wraps std::weak_ptr: lock() gives the caller shared ownership while it works, whereas get() and
 * is() only look.
 */
#pragma once
// A weak reference: every non-owning link to a display object, delay, tween or listener.
#include <memory>

namespace rt {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(const std::shared_ptr<U>& p) : ptr_(p) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    std::shared_ptr<T> lock() const { return ptr_.lock(); }
    // Null once expired; the result keeps nothing alive, so another owner must outlast its use.
    T* get() const { return ptr_.lock().get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool expired() const { return ptr_.expired(); }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    // Compares control blocks, not addresses, so expired references to separately owned objects
    // stay unequal.
    bool operator==(const Ref& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
    }
    bool is(const T* p) const { return p != nullptr && ptr_.lock().get() == p; }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace rt
