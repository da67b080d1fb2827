#pragma once

#include <algorithm>
#include <forward_list>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"

/// Pools of plain objects, for one thread. Each hands out the element released last first.
namespace Tarvo::Pool {

inline constexpr int DEFAULT_MAX_SIZE = 10000;

template <class T>
class PooledObject;

/// A store of elements that are used again instead of being made anew.
template <class T>
class IObjectPool {
public:
    using Element = std::shared_ptr<T>;

    virtual ~IObjectPool() = default;

    virtual int CountInactive() const = 0;
    virtual Element Get() = 0;
    /// Lends `value` for as long as the result lives, which the pool has to outlast.
    [[nodiscard]] PooledObject<T> Get(Element& value) { return {value = Get(), *this}; }
    virtual void Release(Element element) = 0;
    /// Drops the inactive elements; the pool stays usable.
    virtual void Clear() = 0;
};

/// Returns an element to its pool, once: when it is disposed of or goes out of scope.
template <class T>
class PooledObject {
public:
    PooledObject(std::shared_ptr<T> toReturn, IObjectPool<T>& pool)
        : toReturn_(std::move(toReturn)), pool_(&pool) {}
    PooledObject(PooledObject&&) noexcept = default;
    ~PooledObject() {
        Guarded([this] { Dispose(); });
    }

    void Dispose() {
        if (toReturn_) pool_->Release(std::exchange(toReturn_, nullptr));
    }

private:
    std::shared_ptr<T> toReturn_;
    IObjectPool<T>* pool_;
};

/// What the two kinds of pool share: the hooks, the limit and the check for a second release.
template <class T>
class HookedPool : public IObjectPool<T> {
public:
    using Element = std::shared_ptr<T>;
    using Factory = std::function<Element()>;
    using Hook = Callback<T&>;

    /// Drops the element when the pool is full. With the collection check, throws
    /// `std::logic_error` for one that is already inactive.
    void Release(Element element) override {
        if (!element) throw std::invalid_argument("element");
        if (collectionCheck_ && Holds(element)) {
            throw std::logic_error(
                "Trying to release an object that has already been released to the pool.");
        }
        actionOnRelease_(*element);
        if (this->CountInactive() >= maxSize_) return actionOnDestroy_(*element);
        Keep(std::move(element));
    }

    void Dispose() { this->Clear(); }

protected:
    HookedPool(Factory createFunc, Hook actionOnGet, Hook actionOnRelease, Hook actionOnDestroy,
               bool collectionCheck, int maxSize)
        : createFunc_(std::move(createFunc)),
          actionOnGet_(std::move(actionOnGet)),
          actionOnRelease_(std::move(actionOnRelease)),
          actionOnDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (!createFunc_) throw std::invalid_argument("createFunc");
    }

    Element Create() const {
        if (Element made = createFunc_()) return made;
        throw std::logic_error("The pool's createFunc made nothing");
    }

    Element HandOut(Element element) const {
        actionOnGet_(*element);
        return element;
    }

    void Discard(T& element) const { actionOnDestroy_(element); }

private:
    virtual bool Holds(const Element& element) const = 0;
    virtual void Keep(Element element) = 0;

    Factory createFunc_;
    Hook actionOnGet_;
    Hook actionOnRelease_;
    Hook actionOnDestroy_;
    bool collectionCheck_;
    int maxSize_;
};

/// A pool that keeps its inactive elements on a stack, and counts those that it has made.
template <class T>
class ObjectPool final : public HookedPool<T> {
public:
    using typename HookedPool<T>::Element;
    using typename HookedPool<T>::Factory;
    using typename HookedPool<T>::Hook;
    using IObjectPool<T>::Get;

    explicit ObjectPool(Factory createFunc, Hook actionOnGet = {}, Hook actionOnRelease = {},
                        Hook actionOnDestroy = {}, bool collectionCheck = true,
                        std::size_t defaultCapacity = 10, int maxSize = DEFAULT_MAX_SIZE)
        : HookedPool<T>(createFunc, actionOnGet, actionOnRelease, actionOnDestroy, collectionCheck,
                        maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0");
        stack_.reserve(defaultCapacity);
    }

    /// The elements made since the last `Clear`, those dropped by a full pool included.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int CountInactive() const override { return static_cast<int>(stack_.size()); }

    Element Get() override {
        if (stack_.empty()) {
            Keep(this->Create());
            ++countAll_;
        }
        Element element = std::move(stack_.back());
        stack_.pop_back();
        return this->HandOut(std::move(element));
    }

    void Clear() override {
        const std::vector<Element> inactive = std::exchange(stack_, {});
        countAll_ = 0;
        for (auto top = inactive.rbegin(); top != inactive.rend(); ++top) this->Discard(**top);
    }

private:
    bool Holds(const Element& element) const override {
        return std::ranges::find(stack_, element) != stack_.end();
    }
    void Keep(Element element) override { stack_.push_back(std::move(element)); }

    std::vector<Element> stack_;
    int countAll_ = 0;
};

/// A pool that keeps its inactive elements in a linked list, whose nodes it also uses again.
template <class T>
class LinkedPool final : public HookedPool<T> {
public:
    using typename HookedPool<T>::Element;
    using typename HookedPool<T>::Factory;
    using typename HookedPool<T>::Hook;
    using IObjectPool<T>::Get;

    explicit LinkedPool(Factory createFunc, Hook actionOnGet = {}, Hook actionOnRelease = {},
                        Hook actionOnDestroy = {}, bool collectionCheck = true,
                        int maxSize = DEFAULT_MAX_SIZE)
        : HookedPool<T>(createFunc, actionOnGet, actionOnRelease, actionOnDestroy, collectionCheck,
                        maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max size must be greater than 0");
    }

    int CountInactive() const override { return countInactive_; }

    Element Get() override {
        if (inactive_.empty()) return this->HandOut(this->Create());
        MoveFirstNode(inactive_, spare_);
        --countInactive_;
        return this->HandOut(std::move(spare_.front()));
    }

    void Clear() override {
        const List inactive = std::exchange(inactive_, {});
        spare_.clear();
        countInactive_ = 0;
        for (const Element& element : inactive) this->Discard(*element);
    }

private:
    using List = std::forward_list<Element>;

    static void MoveFirstNode(List& from, List& to) {
        to.splice_after(to.before_begin(), from, from.before_begin());
    }

    bool Holds(const Element& element) const override {
        return std::ranges::find(inactive_, element) != inactive_.end();
    }

    void Keep(Element element) override {
        if (spare_.empty()) spare_.emplace_front();
        MoveFirstNode(spare_, inactive_);
        inactive_.front() = std::move(element);
        ++countInactive_;
    }

    List inactive_;
    List spare_;
    int countInactive_ = 0;
};

}  // namespace Tarvo::Pool
