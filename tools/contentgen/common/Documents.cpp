/*
 * Writes trees of JSON values to disk, either as indented JSON or, converted node by node, as an
 * XML property list whose leaves are all texts.
 */
#include "common/Documents.h"

#include "common/Files.h"

#include <json/writer.h>
#include <plist/plist.h>

#include <memory>

namespace contentgen {
namespace {

std::string leafText(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool() ? "1" : "0";
    // Must come before the test for a double, which whole numbers pass too. A real without a
    // fraction also counts as an int, so 2.0 becomes "2", while 1.23456 becomes "1.235".
    if (value.isInt())
        return std::to_string(value.asInt());
    if (value.isDouble())
        return Json::valueToString(value.asDouble(), 3, Json::PrecisionType::decimalPlaces);
    return value.asString();
}

// A dictionary or array takes ownership of the nodes put into it, so freeing the root frees the
// whole tree.
plist_t toPlist(const Json::Value& value)
{
    if (value.isObject()) {
        plist_t dictionary = plist_new_dict();
        for (const std::string& key : value.getMemberNames())
            plist_dict_set_item(dictionary, key.c_str(), toPlist(value[key]));
        return dictionary;
    }
    if (value.isArray()) {
        plist_t array = plist_new_array();
        for (const Json::Value& item : value)
            plist_array_append_item(array, toPlist(item));
        return array;
    }
    return plist_new_string(leafText(value).c_str());
}

} // namespace

void writeJson(const Path& file, const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    // Six significant digits hide the noise of floats widened to double: 0.1f is written as 0.1.
    builder["precision"] = 6;
    writeFile(file, Json::writeString(builder, root) + '\n');
}

void writePlist(const Path& file, const Json::Value& root)
{
    const std::unique_ptr<void, decltype(&plist_free)> plist(toPlist(root), plist_free);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(plist.get(), &xml, &length);
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> owner(xml, plist_to_xml_free);
    writeFile(file, {xml, length});
}

} // namespace contentgen
