/*
 * Converts JSON between text, the stored form and the readable form, and reads or edits single
 * nodes by path. canonical() and render() recurse and convert the children before they settle the
 * shape of the parent. find() and assign() step through objects only, so a value with arrays has
 * to pass through canonical() before its elements can be reached by path.
 */
#include "platform/online/JsonTree.h"

#include <cmath>

#include "platform/online/DbPath.h"

namespace pv {

using nlohmann::json;

namespace {

bool writable_at(const json& value, int depth) {
  if (!value.is_object() && !value.is_array()) return true;
  // The root has depth 0, so containers may sit at depths 0 to 31 and a leaf at 32; a container at
  // 32 is refused even when empty.
  if (depth >= JsonTree::max_depth) return false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (value.is_object() && !DbPath::valid_segment(it.key())) return false;
    if (!writable_at(*it, depth + 1)) return false;
  }
  return true;
}

// A canonical array index: digits without a leading zero.
bool index_key(const std::string& key, size_t& index) {
  // Nine digits at most, so the sum below cannot overflow. "0" passes, "007" does not.
  if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return false;
  index = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  return true;
}

}  // namespace

bool JsonTree::parse(const std::string& text, json& out) {
  bool too_deep = false;
  json::parser_callback_t limit = [&too_deep](int depth, json::parse_event_t, json&) {
    // Returning false would only drop this value and let the rest parse, so the breach is noted
    // and the whole text refused afterwards.
    if (depth > max_depth) too_deep = true;
    return true;
  };
  // With exceptions off, bad text yields a discarded value; `out` is left as it was on failure.
  json parsed = json::parse(text, limit, false);
  if (parsed.is_discarded() || too_deep) return false;
  out = std::move(parsed);
  return true;
}

std::string JsonTree::dump(const json& value, int indent) {
  return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

bool JsonTree::writable(const json& value) { return writable_at(value, 0); }

json JsonTree::canonical(const json& value) {
  // NaN and infinity have no JSON form, so they count as null and vanish from their parent.
  if (value.is_number_float() && !std::isfinite(value.get<double>())) return nullptr;
  if (!value.is_object() && !value.is_array()) return value;
  json out = json::object();
  size_t index = 0;
  // The index also advances past dropped elements, so [5, null, 7] becomes {"0": 5, "2": 7}.
  for (auto it = value.begin(); it != value.end(); ++it, ++index) {
    json child = canonical(*it);
    if (child.is_null()) continue;
    out[value.is_object() ? it.key() : std::to_string(index)] = std::move(child);
  }
  if (out.empty()) return nullptr;
  return out;
}

json JsonTree::render(const json& node) {
  if (!node.is_object()) return node;
  json out = json::object();
  size_t highest = 0;
  bool indexed = !node.empty();
  for (auto it = node.begin(); it != node.end(); ++it) {
    out[it.key()] = render(*it);
    size_t index = 0;
    if (indexed && index_key(it.key(), index)) {
      highest = std::max(highest, index);
    } else {
      indexed = false;
    }
  }
  // Index keys with the highest below twice their count read back as an array, holes as null.
  if (!indexed || highest >= 2 * node.size()) return out;
  // Keys 0, 1 and 3 give an array of four with a null at 2, as 3 is below 6; keys 0 and 4 stay an
  // object, as 4 is not below 4. The bound also keeps one large index from filling memory with
  // nulls.
  json array = json::array();
  for (size_t i = 0; i <= highest; ++i) {
    auto it = out.find(std::to_string(i));
    array.push_back(it == out.end() ? json(nullptr) : std::move(*it));
  }
  return array;
}

// The result points into `root` and is good only until that node is changed or removed.
const json* JsonTree::find(const json& root, const std::vector<std::string>& path) {
  const json* node = &root;
  for (const auto& segment : path) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(segment);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node->is_null() ? nullptr : node;
}

void JsonTree::assign(json& root, const std::vector<std::string>& path, json value) {
  if (path.empty()) {
    root = std::move(value);
    return;
  }
  // Walk down, turning leaves in the way into objects, remembering the chain for pruning.
  std::vector<json*> chain{&root};
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    json& node = *chain.back();
    if (!node.is_object()) node = json::object();
    chain.push_back(&node[path[i]]);
  }
  json& parent = *chain.back();
  if (!parent.is_object()) parent = json::object();
  if (value.is_null()) {
    parent.erase(path.back());
  } else {
    parent[path.back()] = std::move(value);
  }
  // Prunes from the bottom up and stops at the first object that still has children. Deleting
  // a/b/c when c is the only leaf removes b, then a; the root itself stays, even if empty.
  for (size_t i = chain.size() - 1; i > 0; --i) {
    if (!chain[i]->empty()) break;
    chain[i - 1]->erase(path[i - 1]);
  }
}

}  // namespace pv
