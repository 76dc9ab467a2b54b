/*
 * Loads a property list from a resource and turns it into a Value. The library parses the bytes
 * into a tree, which convert walks recursively: it hands arrays and dictionaries to their own
 * methods, and these call it back one level deeper. The library's tree is freed on return.
 */
#include "engine/data/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <plist/plist.h>

#include <cstdlib>

namespace doraven {
namespace {

// The root counts as depth 0, so a node at depth 64 is still converted and one at 65 marks the
// list as too deep.
constexpr int kDeepestNesting = 64;

using Allocation = std::unique_ptr<void, decltype(&std::free)>;

/// Turns the library's tree into the game's. A list nested deeper than any of the game's is taken as damaged, rather
/// than cut short at that depth.
class Converter {
public:
    /// Nothing when the list is damaged.
    Value convertRoot(plist_t root)
    {
        Value value = convert(root, 0);
        return m_tooDeep ? Value() : value;
    }

private:
    Value convert(plist_t node, int depth);
    Value convertArray(plist_t node, int depth);
    Value convertDictionary(plist_t node, int depth);

    // Needed beside the empty result of convert, which alone would only make the parent leave the
    // item out and so hide the cut.
    bool m_tooDeep = false;
};

Value Converter::convertArray(plist_t node, int depth)
{
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(node, &iterator);
    // The library allocates the iterator and leaves freeing it to the caller.
    const Allocation iteratorOwner(iterator, std::free);

    Value::Array items;
    while (true) {
        plist_t item = nullptr;
        plist_array_next_item(node, iterator, &item);
        if (!item)
            return Value::array(std::move(items));
        if (Value value = convert(item, depth + 1))
            items.push_back(std::move(value));
    }
}

Value Converter::convertDictionary(plist_t node, int depth)
{
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    const Allocation iteratorOwner(iterator, std::free);

    Value::Dictionary entries;
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key, &item);
        // The key is a copy that the caller frees, while the item still belongs to the tree.
        const Allocation keyOwner(key, std::free);
        if (!key || !item)
            return Value::dictionary(std::move(entries));
        if (Value value = convert(item, depth + 1))
            entries.insert_or_assign(entries.end(), key, std::move(value));
    }
}

template <class Number>
Number numberOf(plist_t node, void (*get)(plist_t, Number*))
{
    Number number{};
    get(node, &number);
    return number;
}

Value Converter::convert(plist_t node, int depth)
{
    if (depth > kDeepestNesting) {
        m_tooDeep = true;
        return {};
    }
    switch (plist_get_node_type(node)) {
    case PLIST_STRING:
        return plist_get_string_ptr(node, nullptr);
    case PLIST_BOOLEAN:
        return numberOf(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
        // The library hands a negative integer over as its unsigned 64-bit pattern, so
        // 18446744073709551615 becomes "-1".
        return std::to_string(static_cast<int64_t>(numberOf(node, plist_get_uint_val)));
    case PLIST_REAL:
        return numberOf(node, plist_get_real_val);
    case PLIST_ARRAY:
        return convertArray(node, depth);
    case PLIST_DICT:
        return convertDictionary(node, depth);
    // Types without a counterpart, such as dates and raw data, are left out by the parent. A null
    // root, left by a failed parse, also ends here.
    default:
        return {};
    }
}

} // namespace

Value loadPropertyList(std::string_view name)
{
    const std::optional<std::string> bytes = FileUtils::sharedFileUtils().readResource(name);
    if (!bytes)
        return {};
    plist_t root = nullptr;
    plist_from_memory(bytes->data(), static_cast<uint32_t>(bytes->size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    Value value = Converter().convertRoot(root);
    if (!value)
        logWarning("damaged property list %s", std::string(name).c_str());
    return value;
}

} // namespace doraven
