#pragma once

#include "base/Interface.h"
#include "base/Json.h"
#include "platform/ValueSet.h"

#include <optional>
#include <type_traits>
#include <variant>

// A caller's value as the settings store sees it, without its type. Only the store's own files need these.
namespace Orvex::Common::Storage {

/// A value that is stored or shown.
class ISettingValue : public Interface {
public:
    virtual void WriteJson(const JsonWriter& writer) const = 0;

    /// For log lines: a text as it is, anything else as JSON. Never fails.
    std::string ToString() const;
};

/// A value that is being read.
class ISettingTarget : public ISettingValue {
public:
    /// Fails, and takes nothing, when the JSON does not convert.
    virtual void Convert(const JsonReader& stored) = 0;

    /// Takes a legacy value that is of the very type; nothing is converted.
    virtual bool TryCast(const Platform::PropertyValue& stored) = 0;

    /// Takes the default, unless a value was taken.
    virtual void FallBack() = 0;
};

template <class T>
class SettingValue final : public ISettingValue {
public:
    explicit SettingValue(const T& value) : _value(value) {}

    void WriteJson(const JsonWriter& writer) const override { Orvex::WriteJson(writer, _value); }

private:
    const T& _value;
};

template <class T>
class SettingTarget final : public ISettingTarget {
public:
    explicit SettingTarget(FunctionRef<T()> defaultValue) : _defaultValue(defaultValue) {}

    void WriteJson(const JsonWriter& writer) const override { Orvex::WriteJson(writer, _value); }

    void Convert(const JsonReader& stored) override {
        if constexpr (std::is_arithmetic_v<Held>) {
            // A setting by itself is more lenient than a record's member: a boolean also reads as a number.
            if (stored.IsBoolean()) {
                _value.emplace(static_cast<Held>(stored.Boolean()));
                return;
            }
        }
        if (!NULL_MEANS_DEFAULT || !stored.IsNull()) {
            T value{};
            Orvex::ReadJson(stored, value);
            _value.emplace(std::move(value));
        }
    }

    bool TryCast(const Platform::PropertyValue& stored) override {
        std::visit(
            [&]<class Stored>(const Stored& value) {
                if constexpr (std::is_same_v<T, Stored> || std::is_same_v<T, std::optional<Stored>>) {
                    _value.emplace(value);
                }
            },
            stored);
        return _value.has_value();
    }

    void FallBack() override {
        if (!_value) {
            _value.emplace(_defaultValue());
        }
    }

    /// Leaves the target ready for another value.
    T Take() {
        FallBack();
        return *std::exchange(_value, std::nullopt);
    }

private:
    /// What an optional holds, or the type itself.
    using Held = typename std::conditional_t<IS_OPTIONAL<T>, T, std::optional<T>>::value_type;

    /// A text or a record may have been stored as null; a boolean, a number or a date may not.
    static constexpr bool NULL_MEANS_DEFAULT =
        std::is_class_v<T> && !IS_OPTIONAL<T> && !std::is_same_v<T, DateTimeOffset>;

    FunctionRef<T()> _defaultValue;
    std::optional<T> _value;
};

} // namespace Orvex::Common::Storage
