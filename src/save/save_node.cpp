/*
 * Turns a stored JSON text into a shared, read-only document and answers forgiving reads on it.
 * ParseSaveText measures the nesting, parses, and hands out the root node; indexing, AsList, AsMap
 * and Entries give further nodes that point into the same document and share its ownership. A
 * lookup that finds nothing gives a missing node, so loaders can chain lookups without checking
 * each step.
 */
#include "save/save_node.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/log.h"
#include "save/float_text.h"
#include "save/save_text_error.h"

namespace Fenwold {
namespace {

// A number read from a string node, with a point as the decimal separator whatever the locale.
std::optional<double> NumberFromText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return DoubleFromText(text);
}

std::int32_t TruncateToInt(double v) {
    // NaN has to leave first: it would pass through clamp unchanged, and casting it to an integer
    // is undefined. Infinities are caught by the clamp, so 3e9 and infinity both give 2147483647,
    // while -2.7 gives -2.
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    v = std::clamp(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(v);
}

// Deepest nesting of lists and maps in a JSON text, counted without parsing it; stops
// counting once past limit. Brackets inside strings do not count.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For [[1],{}] the depth runs 1, 2, 1, 2, 1, 0 and the result is 2.
            deepest = std::max(deepest, ++depth);
            // Stopping at limit + 1 is enough for NestsDeeperThan, which only compares the result
            // with the limit.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

SaveNode SaveNode::operator[](std::string_view key) const {
    // The type check and find come first because indexing a const JSON value with an absent key is
    // undefined.
    if (!node || !node->is_object()) return {};
    auto it = node->find(key);
    if (it == node->end()) return {};
    // The child takes its own share of the document, so it outlives the node it was read from.
    return SaveNode(root, &*it);
}

SaveNode SaveNode::operator[](size_t index) const {
    // A negative int index arrives as SIZE_MAX from the header's overload and fails the bounds
    // check here.
    if (!node || !node->is_array() || index >= node->size()) return {};
    return SaveNode(root, &(*node)[index]);
}

size_t SaveNode::Count() const {
    if (!node || !(node->is_array() || node->is_object())) return 0;
    return node->size();
}

bool SaveNode::Has(std::string_view key) const {
    return node && node->is_object() && node->find(key) != node->end();
}

std::int32_t SaveNode::AsInt() const {
    if (!node) return 0;
    if (node->is_number_integer()) {
        // The parser stores non-negative integers as unsigned, and one above the signed 64-bit
        // maximum would turn negative if read as signed. Going through double lets the clamp work
        // instead of wrapping: 5000000000 gives 2147483647. Doubles lose whole numbers only beyond
        // 2^53, far outside the clamped range.
        const auto v = node->is_number_unsigned() ? static_cast<double>(node->get<std::uint64_t>())
                                                  : static_cast<double>(node->get<std::int64_t>());
        return TruncateToInt(v);
    }
    if (node->is_number()) return TruncateToInt(node->get<double>());
    if (node->is_string())
        return TruncateToInt(NumberFromText(node->get_ref<const std::string&>()).value_or(0));
    return 0;
}

float SaveNode::AsFloat() const {
    if (!node) return 0;
    std::optional<double> value;
    if (node->is_number())
        value = node->get<double>();
    else if (node->is_string())
        value = NumberFromText(node->get_ref<const std::string&>());
    if (!value) return 0;
    // Narrowing a double outside the float range is undefined, and a non-finite float could
    // never be written back.
    if (!std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) {
        // root is set whenever node is, since the private constructor gets both, so it needs no
        // check here.
        const std::string& source = root->source;
        Log::Warning("[SaveNode] The value of \"" + Path() + "\"" +
                     (source.empty() ? std::string() : " in " + source) +
                     " is not a finite float; it reads as 0");
        return 0;
    }
    return static_cast<float>(*value);
}

bool SaveNode::AsBool() const {
    if (!node) return false;
    if (node->is_boolean()) return node->get<bool>();
    // Case is ignored but spaces are not: "True" reads as true, " true" as false. Numbers fall
    // through to false, even 1.
    if (node->is_string()) {
        std::string text = node->get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text == "true";
    }
    return false;
}

std::string SaveNode::AsString() const {
    if (!node || node->is_null()) return {};
    if (node->is_string()) return node->get<std::string>();
    // Other values come back as compact JSON text: the number 5 gives "5", a list its whole text.
    return node->dump();
}

SaveNode SaveNode::AsList() const {
    if (!node || node->is_null()) return {};
    if (node->is_array()) return *this;
    throw SaveTextError("expected a list but found " + std::string(node->type_name()));
}

SaveNode SaveNode::AsMap() const {
    if (node && node->is_object()) return *this;
    return {};
}

std::vector<std::pair<std::string, SaveNode>> SaveNode::Entries() const {
    std::vector<std::pair<std::string, SaveNode>> list;
    if (!node || !node->is_object()) return list;
    for (auto it = node->begin(); it != node->end(); ++it)
        list.emplace_back(it.key(), SaveNode(root, &it.value()));
    return list;
}

bool NestsDeeperThan(std::string_view text, int limit) { return NestingDepth(text, limit) > limit; }

std::string SaveNode::Path() const {
    // Found by a walk from the root: only messages need it, and the depth is bounded.
    std::string path;
    std::function<bool(const Json&, const std::string&)> find = [&](const Json& at,
                                                                    const std::string& here) {
        // Compares addresses, not values, so an equal value elsewhere in the text is not mistaken
        // for this node. In {"a":{"b":[7,7]}} the second 7 gives "a.b[1]"; the root gives an empty
        // path.
        if (&at == node) {
            path = here;
            return true;
        }
        if (at.is_object()) {
            for (auto it = at.begin(); it != at.end(); ++it)
                if (find(it.value(), here.empty() ? it.key() : here + "." + it.key())) return true;
        } else if (at.is_array()) {
            for (size_t i = 0; i < at.size(); ++i)
                if (find(at[i], here + "[" + std::to_string(i) + "]")) return true;
        }
        return false;
    };
    if (root) find(root->json, "");
    return path;
}

Outcome<SaveNode> ParseSaveText(std::string_view text, std::string_view source) {
    if (text.empty()) return SaveNode();
    // This has to come before parsing, as it also bounds the recursion in Path and dump.
    if (NestsDeeperThan(text, kMaxSaveTextDepth))
        return Failure{"the text nests deeper than " + std::to_string(kMaxSaveTextDepth) +
                       " levels"};
    auto doc = std::make_shared<SaveNode::Document>(SaveNode::Document{
        SaveNode::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false),
        std::string(source)});
    if (doc->json.is_discarded()) return Failure{"the text is not well-formed JSON"};
    // Taken before the call because the order in which arguments are evaluated is not fixed: doc
    // could already be moved from. Moving the pointer leaves the document at its address.
    const SaveNode::Json* at = &doc->json;
    return SaveNode(std::move(doc), at);
}

}  // namespace Fenwold
