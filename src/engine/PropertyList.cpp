/*
 * Parses an XML property list with libplist and answers lookups from the tree it keeps. The
 * constructor reads the file whole and parses it under the C locale; the getters then search the
 * root dictionary on each call and copy out what they find, so no result depends on the tree's
 * lifetime.
 */
#include "engine/PropertyList.h"

#include "engine/Handle.h"

#include <clocale>
#include <fstream>
#include <plist/plist.h>
#include <sstream>

namespace engine {
namespace {

std::string textOf(plist_t item) {
    const char* text = plist_get_string_ptr(item, nullptr);
    return text != nullptr ? text : "";
}

} // namespace

PropertyList::PropertyList(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    const std::string xml = content.str();
    plist_t root = nullptr;
    // The parser reads reals by the thread's locale, which in a host may have a decimal comma.
    using Locale = std::remove_pointer_t<locale_t>;
    const Handle<Locale, freelocale> plain(newlocale(LC_ALL_MASK, "C", nullptr));
    // Holds the thread's previous locale. Being declared after `plain`, it is destroyed first, so
    // the C locale is out of use before it is freed.
    const Handle<Locale, uselocale> restored(uselocale(plain.get()));
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    root_.reset(root, plist_free);
}

float PropertyList::number(const std::string& key) const {
    plist_t item = plist_dict_get_item(root_.get(), key.c_str());
    // Integers and reals are different node types, so a number written without a fraction takes
    // the path below.
    if (plist_get_node_type(item) == PLIST_REAL) {
        double value = 0;
        plist_get_real_val(item, &value);
        return static_cast<float>(value);
    }
    std::uint64_t value = 0;
    plist_get_uint_val(item, &value);
    // The bits arrive as unsigned. Going through the signed type keeps -5 as -5, where a direct
    // conversion would give about 1.8e19.
    return static_cast<float>(static_cast<std::int64_t>(value));
}

std::string PropertyList::text(const std::string& key) const {
    return textOf(plist_dict_get_item(root_.get(), key.c_str()));
}

std::vector<std::string> PropertyList::texts(const std::string& key) const {
    plist_t array = plist_dict_get_item(root_.get(), key.c_str());
    std::vector<std::string> items;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        // An item that is not a string becomes an empty text and so keeps its place in the order.
        items.push_back(textOf(plist_array_get_item(array, i)));
    }
    return items;
}

} // namespace engine
