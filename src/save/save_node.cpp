#include "save/save_node.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "save/float_text.h"
#include "save/save_text_error.h"

namespace Fenwold {
namespace {

// A number read from a string node, with a point as the decimal separator whatever the locale.
std::optional<double> NumberFromText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return DoubleFromText(text);
}

std::int32_t TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    v = std::clamp(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(v);
}

}  // namespace

SaveNode SaveNode::operator[](std::string_view key) const {
    if (!node || !node->is_object()) return {};
    auto it = node->find(key);
    if (it == node->end()) return {};
    return SaveNode(root, &*it);
}

SaveNode SaveNode::operator[](size_t index) const {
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
        const auto v = node->is_number_unsigned() ? static_cast<double>(node->get<std::uint64_t>())
                                                  : static_cast<double>(node->get<std::int64_t>());
        return TruncateToInt(v);
    }
    if (node->is_number()) return TruncateToInt(node->get<double>());
    if (node->is_string()) return TruncateToInt(NumberFromText(node->get_ref<const std::string&>()).value_or(0));
    return 0;
}

float SaveNode::AsFloat() const {
    if (!node) return 0;
    if (node->is_number()) return static_cast<float>(node->get<double>());
    if (node->is_string())
        return static_cast<float>(NumberFromText(node->get_ref<const std::string&>()).value_or(0));
    return 0;
}

bool SaveNode::AsBool() const {
    if (!node) return false;
    if (node->is_boolean()) return node->get<bool>();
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

std::optional<SaveNode> ParseSaveText(std::string_view text, std::string* error) {
    if (text.empty()) return SaveNode();
    auto doc = std::make_shared<SaveNode::Json>(
        SaveNode::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false));
    if (doc->is_discarded()) {
        if (error) *error = "the text is not well-formed JSON";
        return std::nullopt;
    }
    const SaveNode::Json* at = doc.get();
    return SaveNode(std::move(doc), at);
}

}  // namespace Fenwold
