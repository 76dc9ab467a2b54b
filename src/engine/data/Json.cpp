#include "engine/data/Json.h"

#include <json/reader.h>
#include <json/writer.h>

namespace doraven {
namespace {

/// Between the library's tree and the game's, in which every leaf is a text.
struct JsonHelper {
    static Value ParseJsonObject(const Json::Value& json);
    static Json::Value SerializeObject(const Value& value);
};

Value JsonHelper::ParseJsonObject(const Json::Value& json)
{
    if (json.isNull())
        return {};
    if (json.isBool())
        return json.asBool();
    // A whole number beyond the lowest `int` or the highest `unsigned` is written as a real.
    if (json.type() == Json::realValue || (json.isIntegral() && !json.isInt() && !json.isUInt()))
        return json.asDouble();
    if (!json.isArray() && !json.isObject())
        return json.asString();

    Value container = json.isArray() ? Value::array() : Value::dictionary();
    for (auto member = json.begin(); member != json.end(); ++member) {
        Value value = ParseJsonObject(*member);
        if (value && json.isArray())
            container.append(std::move(value));
        else if (value)
            container.set(member.name(), std::move(value));
    }
    return container;
}

Json::Value JsonHelper::SerializeObject(const Value& value)
{
    if (!value)
        return {};
    if (value.isText())
        return value.text();
    Json::Value json(value.isArray() ? Json::arrayValue : Json::objectValue);
    for (const Value& item : value.items())
        json.append(SerializeObject(item));
    for (const auto& [key, entry] : value.entries())
        json[key] = SerializeObject(entry);
    return json;
}

} // namespace

ParsedJson parseJson(std::string_view text)
{
    const std::string document(text);
    Json::Reader reader;
    Json::Value root;
    try {
        if (!reader.parse(document, root))
            return {{}, reader.getFormattedErrorMessages()};
    } catch (const Json::Exception& tooDeep) {
        // The reader throws for a document nested too deep, which would otherwise end the game.
        return {{}, tooDeep.what()};
    }
    return {JsonHelper::ParseJsonObject(root), {}};
}

std::string toStyledJson(const Value& value)
{
    return Json::StyledWriter().write(JsonHelper::SerializeObject(value));
}

std::string toCompactJson(const Value& value)
{
    return Json::FastWriter().write(JsonHelper::SerializeObject(value));
}

} // namespace doraven
