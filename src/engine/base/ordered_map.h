#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that iterates in the order in which its keys were first added, so that no behaviour depends on a hash
/// or an address. Look-up is linear. Adding or erasing a key invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) (*this)[key] = value;
    }

    /// Null when the key is absent.
    const Value* find(const Key& key) const {
        for (const auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    const Value& at(const Key& key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Adds a default value at the end when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    /// Copies, for walking a map that may change meanwhile.
    std::vector<Key> keys() const { return Column(&value_type::first); }
    std::vector<Value> values() const { return Column(&value_type::second); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    template <class T>
    std::vector<T> Column(T value_type::* member) const {
        std::vector<T> column;
        column.reserve(entries.size());
        for (const auto& entry : entries) column.push_back(entry.*member);
        return column;
    }

    std::vector<value_type> entries;
};
