#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T, class... Args>
Ref<T> make(Args&&... args);

/// The base of everything that is owned through `Ref`. Made with `make`; main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    /// Runs when the whole object is constructed, so that virtual calls reach the derived class.
    virtual void onMade() {}
    void hold() { ++holders_; }
    void letGo();
    std::shared_ptr<const bool> lifeline();

    int holders_ = 1;  // `make` is the first holder, so a constructor may hand out handles to itself.
    std::shared_ptr<bool> alive_;
};

/// A counted handle: the object lives while a handle to it does. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->Counted::hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->Counted::letGo();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// A handle that owns nothing and reads as null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->Counted::lifeline() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Constructs a T. For a layer it then calls `init()`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> handle(std::make_unique<T>(std::forward<Args>(args)...).release());
    Counted& object = *handle;
    --object.holders_;
    object.onMade();
    return handle;
}

}  // namespace engine
