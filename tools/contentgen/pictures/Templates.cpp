/*
 * Turns templates into plain SVG. Templates keeps the palette and the parsed files, while an
 * Expansion, made anew for each picture, walks the elements and collects the images they show.
 * Each use of a template gets its own Scope with its variables and ids, and `<part>` leads back
 * into use() for the nested template. Elements of the template language are replaced by their
 * results, and others are copied with their attributes filled in. Faults found on the way are
 * reported with the file and line of the node being worked on.
 */
#include "pictures/Templates.h"

#include "common/Source.h"
#include "pictures/Lettering.h"
#include "pictures/Svg.h"

#include <tinyxml.h>

#include <algorithm>
#include <set>

namespace contentgen {
namespace {

constexpr const char* kPaletteFile = "shared/palette.json";
constexpr const char* kSharedDefinitions = "shared/definitions";
// The picture itself has depth 0 and its template depth 1, so a chain of 25 templates is still
// made and the next one is refused.
constexpr int kDeepestNesting = 24;

/// What a part has from its caller without being given it.
constexpr const char* kInherited[] = {"w", "h", "pressed"};
/// Attributes of a `<part>` that apply to it as a whole instead of being parameters.
constexpr const char* kGroupAttributes[] = {"opacity", "filter", "clip-path", "mask", "style"};

/// One use of a template.
struct Scope {
    std::string file;
    Variables variables;
    std::set<std::string> ids; ///< Those that the template declares, which get `idSuffix` to be unique in the picture.
    std::string idSuffix;
    std::string content; ///< What stood between the caller's `<part>` tags.
    int depth = 0;
};

// Removes the attribute as well as reading it, so that what is left in `attributes` can be passed
// on as parameters or written out.
std::string take(Variables& attributes, const std::string& name, const std::string& fallback)
{
    auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

/// TinyXML keeps what it cannot read as an unknown node, such as a tag misspelt as "< rect" or "<<rect", and the
/// picture would lack that element without a word.
const TiXmlNode* findUnreadable(const TiXmlNode& parent)
{
    for (const TiXmlNode* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToUnknown())
            return child;
        if (const TiXmlNode* inside = findUnreadable(*child))
            return inside;
    }
    return nullptr;
}

// Looks below `parent` only, so the id of a used symbol itself is not collected.
void collectIds(const TiXmlElement& parent, std::set<std::string>& ids)
{
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (const char* id = child->Attribute("id"))
            ids.insert(id);
        collectIds(*child, ids);
    }
}

/// Makes `value`, if it declares or refers to one of the scope's own ids, name this use's copy.
std::string withScopedId(const std::string& attribute, std::string value, const Scope& scope)
{
    // Finds where the bare id begins: at once in "glow", after the '#' in "#glow", and after 5
    // characters in "url(#glow)". For other values it is npos, and they stay as they are.
    const size_t start = attribute == "id" ? 0 : attribute == "href" ? 1 : value.starts_with("url(#") ? 5 : value.npos;
    if (start >= value.size())
        return value;
    const size_t end = std::min(value.find(')'), value.size());
    // With the suffix "-3", "url(#glow)" becomes "url(#glow-3)". Ids that the template does not
    // declare, such as those of the shared definitions, are left alone.
    return scope.ids.contains(value.substr(start, end - start)) ? value.insert(end, scope.idSuffix) : value;
}

Variables attributesOf(const TiXmlElement& node, const Scope& scope)
{
    Variables attributes;
    for (const TiXmlAttribute* attribute = node.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string& name = attribute->NameTStr();
        // "if" belongs to the template language and has been judged in expand(), so it must not
        // reach the SVG.
        if (name != "if")
            attributes[name] = withScopedId(name, interpolate(attribute->ValueStr(), scope.variables), scope);
    }
    return attributes;
}

/// Gives each attribute of `node` that is not among `given` to the scope, in order, so that one may use the last.
void define(const TiXmlElement& node, Scope& scope, const Variables& given = {})
{
    for (const TiXmlAttribute* attribute = node.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (!given.contains(attribute->NameTStr()))
            scope.variables[attribute->NameTStr()] = interpolate(attribute->ValueStr(), scope.variables);
    }
}

// Draws the words as a path of their outlines. The attributes that lay out the text are taken away
// first; the remaining ones, such as a fill, end up on the path.
std::string caption(const TiXmlElement& node, const Scope& scope)
{
    Variables attributes = attributesOf(node, scope);
    const auto number = [&](const char* name, const std::string& fallback) {
        return toNumber(take(attributes, name, fallback));
    };
    const std::string anchor = take(attributes, "anchor", "middle");
    const Caption words{
        .text = interpolate(node.GetText() ? node.GetText() : "", scope.variables),
        .font = take(attributes, "font", scope.variables.at("titleFont")),
        .x = number("x", "0"),
        .y = number("y", "0"),
        .anchor = anchor == "start" ? 0
                  : anchor == "end" ? 1
                                    : 0.5,
        .size = number("size", "14"),
        .room = number("room", scope.variables.at("w")),
        .spacing = number("spacing", "0"),
        .leading = number("leading", "1"),
        .slant = number("slant", "0"),
    };
    // insert() keeps what is already there, so a template can set its own "paint-order" or
    // "stroke-linejoin". Painting the stroke first keeps it from covering the fill of the letters.
    attributes.insert({{"d", outlineOf(words)}, {"paint-order", "stroke"}, {"stroke-linejoin", "round"}});
    return svgElement("path", attributes);
}

/// The making of one picture.
class Expansion {
public:
    explicit Expansion(Templates& templates) : m_templates(templates) {}

    std::vector<Path> takeImages() { return std::move(m_images); }

    // `content` is finished SVG, already expanded in the caller's scope, and is put in wherever
    // the template has `<content>`.
    std::string use(const std::string& source, const Variables& arguments, const Scope& caller, std::string content)
    {
        if (caller.depth > kDeepestNesting)
            throw std::invalid_argument("\"" + source + "\" contains itself");
        // "buttons#round" gives the file "buttons" and the id "round", "#round" looks in the
        // caller's own file, and "buttons" alone means the root element.
        const size_t hash = std::min(source.find('#'), source.size());
        Scope scope{hash == 0 ? caller.file : source.substr(0, hash),
                    arguments,
                    {},
                    '-' + std::to_string(++m_uses),
                    std::move(content),
                    caller.depth + 1};
        // Neither this nor the palette replaces a name that is already there. As define() below
        // skips only the arguments, a value comes from the arguments first, then from the
        // template's own attributes, then from the caller, and last from the palette.
        for (const char* name : kInherited)
            scope.variables.try_emplace(name, caller.variables.at(name));
        scope.variables.insert(m_templates.palette().begin(), m_templates.palette().end());

        const TiXmlElement& root = find(scope.file, source.substr(std::min(hash + 1, source.size())));
        // The shared definitions keep their ids unchanged, so that all templates of the picture
        // can refer to them.
        if (scope.file != kSharedDefinitions)
            collectIds(root, scope.ids);
        // The root's attributes are the defaults of its parameters. They are set after the palette
        // is in place, so they can use its names.
        blaming(root, [&] { define(root, scope, arguments); });
        return children(root, scope);
    }

private:
    /// Reports a fault in `work` as that of the file and line where `node` stands.
    template <typename Work>
    static void blaming(const TiXmlNode& node, Work work)
    {
        try {
            work();
        } catch (const std::invalid_argument& error) {
            throw ContentError(node.GetDocument()->ValueStr() + ':' + std::to_string(node.Row()), error.what());
        }
    }

    const TiXmlElement& find(const std::string& file, const std::string& id)
    {
        const TiXmlElement& root = *m_templates.document(file).RootElement();
        if (id.empty())
            return root;
        // Only symbols directly below the root element are found, not those inside a group.
        for (auto* symbol = root.FirstChildElement("symbol"); symbol; symbol = symbol->NextSiblingElement("symbol")) {
            if (const char* name = symbol->Attribute("id"); name && name == id)
                return *symbol;
        }
        throw std::invalid_argument(file + ".svg has no symbol \"" + id + "\"");
    }

    // The scope is shared by all levels of one template: a `<let>` inside a group also holds for
    // what follows the group. Comments yield nothing.
    std::string children(const TiXmlElement& parent, Scope& scope)
    {
        std::string svg;
        for (const TiXmlNode* child = parent.FirstChild(); child; child = child->NextSibling()) {
            blaming(*child, [&] {
                if (child->ToElement())
                    svg += expand(*child->ToElement(), scope);
                else if (child->ToText())
                    svg += svgText(interpolate(child->ValueStr(), scope.variables));
            });
        }
        return svg;
    }

    std::string expand(const TiXmlElement& node, Scope& scope)
    {
        const std::string& name = node.ValueStr();
        const char* condition = node.Attribute("if");
        // A symbol is drawn only where a part names it. The condition comes before all other work,
        // so nothing inside an element that is left out gets evaluated.
        if (name == "symbol" || (condition && !isTrue(interpolate(condition, scope.variables))))
            return {};
        if (name == "let") {
            define(node, scope);
            return {};
        }
        if (name == "content")
            return scope.content;
        if (name == "caption")
            return caption(node, scope);
        if (name == "part")
            return part(node, scope);
        if (name == "repeat")
            return repeat(node, scope);
        Variables attributes = attributesOf(node, scope);
        if (name == "image")
            m_images.emplace_back(attributes["href"]);
        return svgElement(name, attributes, children(node, scope));
    }

    std::string part(const TiXmlElement& node, Scope& scope)
    {
        Variables arguments = attributesOf(node, scope);
        std::string transform = take(arguments, "transform", "");
        // SVG applies the last transform first: scale, rotate, move, then the caller's own
        // transform. With x="10" and scale="2", the point (5, 0) lands on (20, 0).
        transform += " translate(" + take(arguments, "x", "0") + ' ' + take(arguments, "y", "0") + ") rotate(" +
                     take(arguments, "rotate", "0") + ") scale(" + take(arguments, "scale", "1") + ')';
        Variables group;
        for (const char* name : kGroupAttributes)
            group.insert(arguments.extract(name));
        const std::string source = take(arguments, "src", "");
        const std::string svg = use(source, arguments, scope, children(node, scope));
        // The outer group carries the opacity, clipping and the like, so these are measured in the
        // caller's coordinates and not in the scaled ones of the part.
        return svgElement("g", group, svgElement("g", {{"transform", transform}}, svg));
    }

    std::string repeat(const TiXmlElement& node, Scope& scope)
    {
        Variables attributes = attributesOf(node, scope);
        const std::string counter = take(attributes, "as", "i");
        const double count = toNumber(attributes["count"]);
        std::string svg;
        // The counter runs from 0, and a fractional count rounds up: 2.5 gives three rounds.
        // Counter and `<let>` values stay in the scope afterwards, so one round can build on the
        // one before.
        for (int index = 0; index < count; ++index) {
            scope.variables[counter] = toText(index);
            svg += children(node, scope);
        }
        return svg;
    }

    Templates& m_templates;
    std::vector<Path> m_images;
    int m_uses = 0;
};

} // namespace

Templates::Templates(Path folder) : m_folder(std::move(folder))
{
    for (const auto& [name, value] : Source::load(m_folder / kPaletteFile).members())
        m_palette[name] = value.text();
}

// Defined here because the header only declares TiXmlDocument, and destroying the unique_ptrs
// needs the whole type.
Templates::~Templates() = default;

Drawing Templates::expand(const std::string& source, const Variables& arguments)
{
    Scope picture;
    picture.variables = arguments;
    // Parts inherit "pressed" with at(), so it has to exist even when the arguments lack it.
    picture.variables.try_emplace("pressed", "0");
    Expansion expansion(*this);
    // The definitions come first in the SVG. Both uses share one Expansion, so the numbers behind
    // the id suffixes run on and do not repeat within the picture.
    std::string svg = expansion.use(kSharedDefinitions, {}, picture, "");
    svg += expansion.use(source, arguments, picture, "");
    return {svg, expansion.takeImages()};
}

// Adds to the cache without a lock, so expanding has to stay on one thread; buildPictures does it
// before its parallel part.
const TiXmlDocument& Templates::document(const std::string& name)
{
    if (const auto known = m_documents.find(name); known != m_documents.end())
        return *known->second;
    const Path file = m_folder / (name + ".svg");
    if (!std::filesystem::exists(file))
        throw std::invalid_argument("there is no template " + name + ".svg");
    auto document = std::make_unique<TiXmlDocument>(file.string());
    if (!document->LoadFile(TIXML_ENCODING_UTF8) || !document->RootElement())
        throw ContentError(file.string() + ':' + std::to_string(document->ErrorRow()), document->ErrorDesc());
    if (const TiXmlNode* unreadable = findUnreadable(*document))
        throw ContentError(file.string() + ':' + std::to_string(unreadable->Row()),
                           "cannot read <" + unreadable->ValueStr() + '>');
    // Stored only after all checks. The returned reference stays good as the cache grows, since
    // the map holds pointers.
    return *(m_documents[name] = std::move(document));
}

} // namespace contentgen
