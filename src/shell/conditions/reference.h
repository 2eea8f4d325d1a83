#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/scene/component.h"

/// Numbers that the game computes and that data can name, such as "TimeIsKnown".
struct Reference {
    /// 0 for a name that nobody registered.
    static int Get(const std::string& name);
    /// In alphabetical order.
    static const std::vector<std::string>& Keys();
};

/// One side of a condition: a number, an item's count or a named value. The two kinds of condition number these three
/// sources differently, which is why `Source` is given.
template <class Source>
struct ConditionValue {
    using ComparisonSource = Source;

    void Fields(FieldList& fields);
    int GetValue() const;

    Source source = Source::Number;
    int value = 1;
    std::string reference;
    ItemID compareItemID = ItemID::coin;
};

enum class ComparerSource { Number, Item, Reference };
enum class MaskSource { Number, Reference, Item };

/// A condition that data can state: a value compared with another, each a number, an item's count or a named value.
struct Comparer {
    enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };

    using Value = ConditionValue<ComparerSource>;

    void Fields(FieldList& fields);
    bool GetResult() const;

    ComparisonOperator comparionOperator = ComparisonOperator::Less;
    Value valueA;
    Value valueB;
};

/// Shows or unlocks objects while a condition holds, and looks again whenever it is shown.
class ItemMask final : public Component {
public:
    enum class ComparisonAction { Deactivate, LockButton };

    /// Numbered otherwise than a `Comparer`'s value: a named value comes second here.
    using Value = ConditionValue<MaskSource>;

    void Fields(FieldList& fields) override;
    void Refresh();

    Value A;
    Value B;
    Comparer::ComparisonOperator mustBe = Comparer::ComparisonOperator::Less;
    bool allChild = false;  ///< Its own children are targets too.
    std::vector<Ref<SceneObject>> targets;
    ComparisonAction action = ComparisonAction::Deactivate;

private:
    void OnStart() override { Refresh(); }
    void OnEnable() override;

    void Act(SceneObject& target, bool result) const;
};

constexpr std::string_view EnumNames(Comparer::ComparisonOperator) {
    return "Less Greater Equal EqualLess EqualGreater";
}

constexpr std::string_view EnumNames(ComparerSource) {
    return "Number Item Reference";
}

constexpr std::string_view EnumNames(MaskSource) {
    return "Number Reference Item";
}

constexpr std::string_view EnumNames(ItemMask::ComparisonAction) {
    return "Deactivate LockButton";
}
