/*
 * Finds text, JSON and node templates in an ordered list of folders, and turns templates into live
 * nodes. Instantiate first tries to replay a recorded blueprint; without one, TemplateBuilder
 * walks the parsed JSON, creates nodes and components, then binds component fields through
 * JsonFieldReader, recording its steps for the next call. Blueprints hold pointers into the JSON
 * kept by templateCache_, so the two caches have to be dropped together. Failures return null or
 * an empty optional and leave their message in lastError_. Bundles are lists of template names
 * found on disk, which must be loaded before InstantiateFromBundle accepts them.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Why a resource path is refused, or empty when it stays inside the resource folders.
std::string PathFault(const std::string& path) {
    // Has to come first, since front() below needs at least one character.
    if (path.empty()) return "empty path";
    fs::path p(path);
    // The leading slash is tested on its own because on Windows "/ui/Panel" has no drive and so is
    // not absolute. has_root_name catches the reverse case, "C:ui", which names a drive but is
    // relative.
    if (path.front() == '/' || p.is_absolute() || p.has_root_name()) return "absolute path";
    // Compares whole path parts, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return "'..' leaves the resource folders";
    return {};
}

// Turns both an unreadable file and malformed JSON into a message in `error`, and logs nothing
// itself: the callers add the resource path in front and decide how to report it.
std::optional<json> ParseFile(const fs::path& file, std::string& error) {
    FileRead read = ReadWholeFile(file);
    if (!read.Ok()) {
        error = "cannot read " + file.string() + ": " + (read.exists ? read.fault : "missing");
        return std::nullopt;
    }
    try {
        return json::parse(read.bytes);
    } catch (const json::parse_error& e) {
        error = "malformed JSON in " + file.string() + ": " + e.what();
        return std::nullopt;
    }
}

// "ui/shop/Panel" gives "Panel"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty parent stands for the template's root, so the root's children are known as "a" and not
// "/a".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Up to three numbers from a JSON array of `minN` to `maxN` numbers.
bool ReadNumbers(const json& v, size_t minN, size_t maxN, float out[3], size_t* count = nullptr) {
    // On failure `out` may already hold some of the numbers, so callers read into a local array
    // and copy it only on success. Elements past the array's length keep what the caller put
    // there, which is how a missing z gets its default.
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    if (count) *count = v.size();
    return true;
}

// Accepts only JSON integers that fit an int and leaves `out` alone otherwise. A number written as
// 2.0 is a float in JSON terms and is refused, as is 3000000000, which is above INT_MAX.
bool ReadInt(const json& v, int& out) {
    // Unsigned has to be tested first: is_number_integer is true for unsigned values too, and
    // reading 18446744073709551615 as int64_t would give -1, which would pass the range check.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
    } else if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) return false;
    } else {
        return false;
    }
    out = v.get<int>();
    return true;
}

// The node keys that set a property, with what each expects.
struct NodeKey {
    const char* key;
    const char* expected;
    // Returns false when the value has the wrong shape, leaving the node as it was. A plain
    // function pointer, so a blueprint can store it and call it again later.
    bool (*apply)(const json& v, Node& n);
};

// Properties are applied in the order of this table, not in the order the JSON lists them. A new
// entry is picked up by IsNodeKey, ApplyProperties and the blueprints without further changes.
const NodeKey kNodeKeys[] = {
    {"name", "a string",
     [](const json& v, Node& n) {
         if (!v.is_string()) return false;
         n.SetName(v.get<std::string>());
         return true;
     }},
    {"active", "true or false",
     [](const json& v, Node& n) {
         if (!v.is_boolean()) return false;
         n.SetActive(v.get<bool>());
         return true;
     }},
    {"pos", "[x, y] or [x, y, z]",
     [](const json& v, Node& n) {
         // [5, 6] sets z to 0 even when the node had another z, for instance from the included
         // template that this value overrides.
         float f[3] = {0, 0, 0};
         if (!ReadNumbers(v, 2, 3, f)) return false;
         n.localPosition = {f[0], f[1], f[2]};
         return true;
     }},
    {"size", "[w, h]",
     [](const json& v, Node& n) {
         float f[3];
         if (!ReadNumbers(v, 2, 2, f)) return false;
         n.size = {f[0], f[1]};
         return true;
     }},
    {"scale", "a number, [x, y] or [x, y, z]",
     [](const json& v, Node& n) {
         // A single number scales all three axes: 2 gives (2, 2, 2), whereas [2, 2] gives (2, 2,
         // 1) because z starts at 1 below.
         if (v.is_number()) {
             n.localScale = Vec3::All(v.get<float>());
             return true;
         }
         float f[3] = {1, 1, 1};
         if (!ReadNumbers(v, 2, 3, f)) return false;
         n.localScale = {f[0], f[1], f[2]};
         return true;
     }},
    {"rot", "a number of degrees",
     [](const json& v, Node& n) {
         if (!v.is_number()) return false;
         // Only z is written; the x and y rotation stay as they are.
         n.localRotation.z = v.get<float>();
         return true;
     }},
    {"anchor", "[ax, ay]",
     [](const json& v, Node& n) {
         float f[3];
         if (!ReadNumbers(v, 2, 2, f)) return false;
         n.anchor = {f[0], f[1]};
         return true;
     }},
    {"stretch", "true or false",
     [](const json& v, Node& n) {
         if (!v.is_boolean()) return false;
         n.stretch = v.get<bool>();
         return true;
     }},
};

// Keys a node may have besides those above.
const char* const kTreeKeys[] = {"components", "children", "template"};

// Unknown keys make the build fail, so a key handled by the builder itself has to be listed in
// kTreeKeys or templates using it are refused.
bool IsNodeKey(const std::string& key) {
    for (auto& k : kNodeKeys)
        if (key == k.key) return true;
    for (auto* k : kTreeKeys)
        if (key == k) return true;
    return false;
}

// Fills a component's fields from its JSON object in a template. Node references resolve
// against the root of the template the component was written in. The first fault is kept.
class JsonFieldReader final : public FieldBinder {
public:
    // The keys of a fields object, in its order, for a lookup by a walk
    // instead of a search of the object: a component has a handful.
    using KeyTable = std::vector<std::pair<std::string_view, const json*>>;
    // One bit of usedMask_ per key, so this cannot exceed 64 without widening the mask.
    static constexpr size_t kMaxTable = 64;
    // The table holds views and pointers into `fields`, which must outlive it unchanged. With more
    // than 64 keys it is returned empty, and the constructor treats an empty table like none, so
    // the reader falls back to searching the object.
    static KeyTable MakeTable(const json& fields) {
        KeyTable table;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            table.emplace_back(it.key(), &*it);
        if (table.size() > kMaxTable) table.clear();
        return table;
    }

    // `where` names the component in messages; it outlives the reader, as `table` (from
    // MakeTable for these fields, or null) does.
    JsonFieldReader(const json& fields, Node* root, const std::string& where,
                    const KeyTable* table = nullptr)
        : fields_(fields), root_(root), where_(where),
          table_(table && !table->empty() ? table : nullptr) {}

    // As in the other value overloads, a key missing from the JSON leaves `v` at the value the
    // component gave it, and a value of the wrong type records a fault without touching `v`.
    void Field(std::string_view name, bool& v) override {
        if (const json* j = Take(name)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                Wrong(name, "true or false", *j);
        }
    }
    void Field(std::string_view name, int& v) override {
        // Take runs first even when the value turns out wrong, so a mistyped field is reported as
        // mistyped and not also as unknown.
        if (const json* j = Take(name); j && !ReadInt(*j, v)) Wrong(name, "a whole number", *j);
    }
    void Field(std::string_view name, float& v) override {
        if (const json* j = Take(name)) {
            if (j->is_number())
                v = j->get<float>();
            else
                Wrong(name, "a number", *j);
        }
    }
    void Field(std::string_view name, std::string& v) override {
        if (const json* j = Take(name)) {
            if (j->is_string())
                v = j->get<std::string>();
            else
                Wrong(name, "a string", *j);
        }
    }
    void Field(std::string_view name, Vec2& v) override {
        float f[3];
        if (const json* j = Take(name)) {
            if (ReadNumbers(*j, 2, 2, f))
                v = {f[0], f[1]};
            else
                Wrong(name, "[x, y]", *j);
        }
    }
    void Field(std::string_view name, Vec3& v) override {
        float f[3] = {0, 0, 0};
        if (const json* j = Take(name)) {
            if (ReadNumbers(*j, 2, 3, f))
                v = {f[0], f[1], f[2]};
            else
                Wrong(name, "[x, y] or [x, y, z]", *j);
        }
    }
    void Field(std::string_view name, Color& v) override {
        if (const json* j = Take(name)) {
            std::optional<Color> c;
            if (j->is_string()) c = Color::FromHex(j->get<std::string>());
            if (c)
                v = *c;
            else
                Wrong(name, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", *j);
        }
    }
    void Field(std::string_view name, std::vector<int>& v) override {
        ReadList<int>(name, v, "a list of whole numbers",
                      [](const json& e, int& out) { return ReadInt(e, out); });
    }
    void Field(std::string_view name, std::vector<float>& v) override {
        ReadList<float>(name, v, "a list of numbers", [](const json& e, float& out) {
            if (!e.is_number()) return false;
            out = e.get<float>();
            return true;
        });
    }
    void Field(std::string_view name, std::vector<std::string>& v) override {
        ReadList<std::string>(name, v, "a list of strings", [](const json& e, std::string& out) {
            if (!e.is_string()) return false;
            out = e.get<std::string>();
            return true;
        });
    }
    // Takes any JSON as it is, null included, so the component has to check the shape itself.
    void Field(std::string_view name, json& v) override {
        if (const json* j = Take(name)) v = *j;
    }

    // Four cases: a missing key looks the node up by the field's own name below the template root
    // and binds the result without a fault; an explicit null binds null; a string must lead to a
    // node; another type is a fault. In the fault cases `bind` is not called.
    void NodeField(std::string_view name, std::function<void(Node*)> bind) override {
        const json* j = Take(name);
        if (!j) {
            bind(root_->FindDeep(name));
        } else if (j->is_null()) {
            bind(nullptr);
        } else if (!j->is_string()) {
            Wrong(name, "a node path", *j);
        } else if (Node* n = Resolve(name, j->get<std::string>())) {
            bind(n);
        }
    }
    // All or nothing: one entry that is not a string or leads nowhere stops the reading before
    // `bind` is called. A missing key does not call it either, while an empty list binds an empty
    // vector.
    void NodeListField(std::string_view name,
                       std::function<void(std::vector<Node*>)> bind) override {
        const json* j = Take(name);
        if (!j) return;
        std::vector<Node*> nodes;
        if (!j->is_array()) return Wrong(name, "a list of node paths", *j);
        for (auto& e : *j) {
            if (!e.is_string()) return Wrong(name, "a list of node paths", *j);
            Node* n = Resolve(name, e.get<std::string>());
            if (!n) return;
            nodes.push_back(n);
        }
        bind(std::move(nodes));
    }

    // Lets a component reject a value that has the right JSON type but that it cannot use; it then
    // counts like the reader's own faults and fails the build.
    void Refuse(std::string_view name, const std::string& why) override {
        Fault("field '" + std::string(name) + "': " + why);
    }

    // Keys the component never asked for are typos or stale fields.
    void CheckUnused() {
        // Must run after the component's Fields, which is what marks keys as used. "type" is
        // exempt because the builder reads it, not the component.
        if (table_) {
            for (size_t i = 0; i < table_->size(); ++i)
                if ((*table_)[i].first != "type" && !(usedMask_ >> i & 1))
                    Fault("unknown field '" + std::string((*table_)[i].first) + "'");
            return;
        }
        // Keys are matched by the address of their value inside fields_, the same address Take
        // stored, so no strings are compared.
        for (auto& [key, value] : fields_.items())
            if (key != "type" && std::find(used_.begin(), used_.end(), &value) == used_.end())
                Fault("unknown field '" + key + "'");
    }
    const std::string& Error() const { return error_; }

private:
    // Looks a key up and marks it as asked for, through the table or the object. Each field lookup
    // has to go through here, or CheckUnused would report the key as unknown.
    const json* Take(std::string_view name) {
        if (table_) {
            for (size_t i = 0; i < table_->size(); ++i) {
                if ((*table_)[i].first != name) continue;
                usedMask_ |= uint64_t{1} << i;
                return (*table_)[i].second;
            }
            return nullptr;
        }
        auto it = fields_.find(name);
        if (it == fields_.end()) return nullptr;
        used_.push_back(&*it);
        return &*it;
    }
    template <class T, class Read>
    void ReadList(std::string_view name, std::vector<T>& v, const char* expected, Read read) {
        const json* j = Take(name);
        if (!j) return;
        // Filled on the side and moved into `v` at the end, so a bad element halfway leaves the
        // component's list unchanged.
        std::vector<T> out;
        if (j->is_array()) {
            for (auto& e : *j)
                if (!read(e, out.emplace_back())) return Wrong(name, expected, *j);
            v = std::move(out);
        } else {
            Wrong(name, expected, *j);
        }
    }
    // Paths start at the root of the template the component was written in, not at the component's
    // own node. An empty path is a fault; null is the way to write "no node" in a single
    // reference.
    Node* Resolve(std::string_view name, const std::string& path) {
        Node* n = path.empty() ? nullptr : root_->Find(path);
        if (!n) Fault("field '" + std::string(name) + "': no node at '" + path + "'");
        return n;
    }
    void Wrong(std::string_view name, const char* expected, const json& got) {
        Fault("field '" + std::string(name) + "' must be " + expected + ", not " + got.type_name());
    }
    // Later faults are often the result of the first, so only that one is kept.
    void Fault(const std::string& what) {
        if (error_.empty()) error_ = where_ + ": " + what;
    }

    const json& fields_;
    Node* root_;
    const std::string& where_;
    const KeyTable* table_;
    uint64_t usedMask_ = 0;          // with a table: the keys asked for, by index
    std::vector<const json*> used_;  // without: the values of the keys asked for
    std::string error_;
};

}  // namespace

// A template that was built once without a fault, kept as the steps that build it again:
// its nodes in the order they were made, each with the property values that were applied
// to it and its components, then every component's fields bound in the same order. The
// values point into the cached parsed templates.
struct Resources::Blueprint {
    // `apply` is the function from kNodeKeys and `value` points into a cached template, so
    // replaying a property needs no key lookup.
    struct Prop {
        bool (*apply)(const json& v, Node& n);
        const json* value;
    };
    struct Part {
        const ComponentRegistry::Entry* type;  // found once, when the template was first built
        const json* fields;
        // An index into `steps`. If an outer root is step 0 and its child, step 1, comes from an
        // included template, the components on that child have root 1.
        size_t root;  // the node the component's references are relative to
        // An owned copy, because the reader keeps only a reference to it during a replay.
        std::string where;
        std::vector<std::pair<std::string_view, const json*>> keys;  // of `fields`
    };
    struct Step {
        // An index into `steps`, smaller than the step's own, since a parent is made before its
        // children.
        long parent;  // -1: the parent given to Instantiate
        std::string name;
        std::vector<Prop> props;
        std::vector<Part> parts;
    };
    // Making nodes in this order reproduces the indexes used by Step::parent and Part::root, so
    // the order must not change after recording.
    std::vector<Step> steps;
};

namespace {

// Builds a template's node tree in two passes: nodes and components first, then every
// component's fields, so that a reference can name any node of the tree.
class TemplateBuilder {
public:
    using Loader = std::function<const json*(const std::string& path, std::string& error)>;

    using Blueprint = Resources::Blueprint;

    // With `record`, the steps of a build are written there as they are taken.
    TemplateBuilder(const ComponentRegistry& registry, Loader load, Blueprint* record)
        : registry_(registry), load_(std::move(load)), record_(record) {}

    // Null on failure, with Error() set; FirstNode() is then what was made so far.
    Node* Build(const std::string& path, Node* parent) {
        Node* root = BuildTemplate(path, parent, -1, nullptr, {});
        if (!root) return nullptr;
        // Runs only when the whole tree stands. A fault here leaves a complete set of nodes
        // behind, which the caller has to remove through FirstNode().
        for (auto& p : pending_) {
            JsonFieldReader reader(*p.fields, p.root, p.where);
            p.component->Fields(reader);
            reader.CheckUnused();
            if (!reader.Error().empty()) return Fail(reader.Error());
        }
        return root;
    }
    Node* FirstNode() const { return first_; }
    const std::string& Error() const { return error_; }

private:
    struct Override {
        // The including node's JSON, whose properties are laid over the included template's root.
        const json* node;
        std::string where;
    };
    struct Pending {
        Component* component;
        const json* fields;
        Node* root;
        std::string where;
    };

    // stack_, roots_ and rootSteps_ are pushed and popped together, so their last entries describe
    // the same innermost template. `where` names the including node and is empty for the outermost
    // template.
    Node* BuildTemplate(const std::string& path, Node* parent, long parentStep,
                        const Override* over, const std::string& where) {
        std::string prefix = where.empty() ? path : where + ": template '" + path + "'";
        // Without this check, a template that includes itself, directly or through others, would
        // recurse until the stack overflows. The same template twice side by side is fine, as the
        // first is popped by then.
        if (std::find(stack_.begin(), stack_.end(), path) != stack_.end())
            return Fail(prefix + ": includes itself");
        std::string error;
        // The returned JSON must stay in place while nested templates are loaded: the build is
        // still walking it, and pending fields and recorded steps point into it.
        const json* tree = load_(path, error);
        if (!tree) return Fail(where.empty() ? error : where + ": " + error);
        stack_.push_back(path);
        // Null until BuildNode makes the template's first own node. It stays null when the
        // template's root is itself a 'template' node, which has no components that would need it.
        roots_.push_back(nullptr);
        rootSteps_.push_back(0);
        Node* n = BuildNode(*tree, parent, parentStep, {}, over);
        stack_.pop_back();
        roots_.pop_back();
        rootSteps_.pop_back();
        return n;
    }

    // Builds one node and everything below it. A 'template' node creates nothing of its own but
    // hands over to BuildTemplate under the same parent, with its properties as the override.
    // Returning null means the error is already set, and callers pass it straight up.
    Node* BuildNode(const json& j, Node* parent, long parentStep, const std::string& nodePath,
                    const Override* over) {
        std::string where = Where(nodePath);
        if (!j.is_object()) return Fail(where + ": a node must be a JSON object");
        for (auto& [key, value] : j.items())
            if (!IsNodeKey(key)) return Fail(where + ": unknown key '" + key + "'");
        if (auto it = j.find("template"); it != j.end()) {
            if (j.contains("components") || j.contains("children"))
                return Fail(where + ": a 'template' node takes no components or children");
            if (!it->is_string()) return Fail(where + ": 'template' must be a template path");
            Override mine{&j, where};
            return BuildTemplate(it->get<std::string>(), parent, parentStep, &mine, where);
        }

        // Only a starting name, which a "name" property replaces. The root of "ui/Panel" starts as
        // "Panel".
        std::string name = nodePath.empty() ? LastSegment(stack_.back()) : "Node";
        // Taken before the push, so it is the index of the step added next. Step and node are
        // added in pairs, which keeps the indexes equal to the creation order seen by Replay.
        const long step = record_ ? static_cast<long>(record_->steps.size()) : 0;
        if (record_) record_->steps.push_back({parentStep, name, {}, {}});
        Node* n = parent->CreateChild(std::move(name));
        if (!first_) first_ = n;
        if (!roots_.back()) {
            roots_.back() = n;
            rootSteps_.back() = static_cast<size_t>(step);
        }
        if (!ApplyProperties(j, *n, where)) return nullptr;
        // Second, so the including node wins: a template root at [1, 2] included with "pos": [5,
        // 6] ends up at (5, 6). Both sets go into the same step in this order, and a replay gives
        // the same result.
        if (over && !ApplyProperties(*over->node, *n, over->where)) return nullptr;

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) return Fail(where + ": 'components' must be a list");
            for (auto& c : *it) {
                auto type = c.find("type");
                if (!c.is_object() || type == c.end() || !type->is_string())
                    return Fail(where + ": a component must be an object with a \"type\"");
                const auto& name = type->get_ref<const std::string&>();
                // The entry is kept in the record, which spares a replay this lookup by name.
                const ComponentRegistry::Entry* entry = registry_.Find(name);
                auto made = entry ? ComponentRegistry::Create(*entry) : nullptr;
                if (!made) return Fail(where + ": unknown component type '" + name + "'");
                // The raw pointer is taken before the move below and stays usable because the node
                // then owns the component. Fields wait in this list since they may refer to nodes
                // not made yet, such as a later sibling.
                pending_.push_back({made.get(), &c, roots_.back(), where + ": component " + name});
                if (record_)
                    record_->steps[static_cast<size_t>(step)].parts.push_back(
                        {entry, &c, rootSteps_.back(), pending_.back().where,
                         JsonFieldReader::MakeTable(c)});
                n->AddComponent(std::move(made));
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) return Fail(where + ": 'children' must be a list");
            for (auto& child : *it)
                if (!BuildNode(child, n, step, JoinPath(nodePath, ChildName(child)), nullptr))
                    return nullptr;
        }
        return n;
    }

    bool ApplyProperties(const json& j, Node& n, const std::string& where) {
        for (auto& k : kNodeKeys) {
            auto it = j.find(k.key);
            if (it == j.end()) continue;
            if (!k.apply(*it, n)) {
                Fail(where + ": '" + k.key + "' must be " + k.expected);
                return false;
            }
            // steps.back() is this node's step only because properties are applied before its
            // children add theirs. Moving this after the children loop would attach them to the
            // wrong node.
            if (record_) record_->steps.back().props.push_back({k.apply, &*it});
        }
        return true;
    }

    // The name a child is known by in messages, before it is built.
    static std::string ChildName(const json& child) {
        if (child.is_object()) {
            if (auto it = child.find("name"); it != child.end() && it->is_string())
                return it->get<std::string>();
            if (auto it = child.find("template"); it != child.end() && it->is_string())
                return LastSegment(it->get<std::string>());
        }
        return "Node";
    }

    // "inner/Template in outer/Template: node a/b".
    std::string Where(const std::string& nodePath) const {
        std::string s = stack_.back();
        // Walks from the innermost template outwards: with the stack holding A, B and C the text
        // starts "C in B in A". The node path is relative to the innermost one.
        for (size_t i = stack_.size() - 1; i-- > 0;)
            s += " in " + stack_[i];
        return s + ": node " + (nodePath.empty() ? "(root)" : nodePath);
    }

    // Returns null so that callers can report and leave in one statement.
    Node* Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return nullptr;
    }

    const ComponentRegistry& registry_;
    Loader load_;
    Blueprint* record_;
    std::vector<std::string> stack_;  // templates being built, outermost first
    std::vector<Node*> roots_;        // their root nodes
    std::vector<size_t> rootSteps_;   // and those nodes' steps in the record
    std::vector<Pending> pending_;
    Node* first_ = nullptr;
    std::string error_;
};

}  // namespace

Resources::Resources(std::vector<fs::path> dirs, const ComponentRegistry& registry)
    : dirs_(std::move(dirs)), registry_(registry) {}

// Defined here because Blueprint is complete only in this source file, and destroying the owned
// blueprints needs the complete type.
Resources::~Resources() = default;

void Resources::AddDir(fs::path dir) {
    // In front, so the folder added last is searched first.
    dirs_.insert(dirs_.begin(), std::move(dir));
    // A template read before may now be shadowed by the new folder.
    blueprints_.clear();
    templateCache_.clear();
}

// Repeats the two passes of TemplateBuilder from the recorded steps: the tree first, then the
// fields. `first` is set as soon as a node exists, so after a null result the caller can remove
// the partial tree. No message is given; the full build that follows produces it.
Node* Resources::Replay(const Blueprint& bp, Node* parent, Node*& first) const {
    std::vector<Node*> made;
    made.reserve(bp.steps.size());
    std::vector<Component*> parts;
    for (const Blueprint::Step& step : bp.steps) {
        Node* under = step.parent < 0 ? parent : made[static_cast<size_t>(step.parent)];
        Node* n = under->CreateChild(step.name);
        if (!first) first = n;
        made.push_back(n);
        for (const Blueprint::Prop& p : step.props)
            if (!p.apply(*p.value, *n)) return nullptr;
        for (const Blueprint::Part& part : step.parts) {
            auto c = ComponentRegistry::Create(*part.type);
            if (!c) return nullptr;
            parts.push_back(c.get());
            n->AddComponent(std::move(c));
        }
    }
    // Counts through `parts` across all steps. Both loops visit steps and parts in the same order,
    // so parts[k] is the component made for the current part.
    size_t k = 0;
    for (const Blueprint::Step& step : bp.steps) {
        for (const Blueprint::Part& part : step.parts) {
            JsonFieldReader reader(*part.fields, made[part.root], part.where, &part.keys);
            parts[k++]->Fields(reader);
            reader.CheckUnused();
            if (!reader.Error().empty()) return nullptr;
        }
    }
    // The first step is the template's root, as children are recorded after their parent.
    return made.empty() ? nullptr : made.front();
}

// Const because lookups report through it as well. Nothing here clears lastError_ on success, so
// it tells about the latest failure, not the latest call.
void Resources::Fail(const std::string& message) const {
    lastError_ = message;
    LogError(message);
}

bool Resources::CheckPath(const std::string& path) const {
    std::string fault = PathFault(path);
    if (!fault.empty()) Fail("'" + path + "': refused resource path: " + fault);
    return fault.empty();
}

// A refused path is logged here, but a file that is not found is not; both give an empty result,
// and callers tell them apart with PathFault.
std::optional<fs::path> Resources::Locate(const std::string& path,
                                          const std::vector<std::string>& exts) const {
    if (!CheckPath(path)) return std::nullopt;
    // Folder order outranks extension order: asked for ".txt" then ".json", an "a.json" in the
    // first folder beats an "a.txt" in the second.
    for (auto& dir : dirs_) {
        for (auto& ext : exts) {
            // Appended, not replaced, so "level.1" looks for "level.1.json".
            fs::path file = dir / (path + ext);
            // With an error code the test does not throw; an entry that cannot be examined counts
            // as not there and the search goes on.
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

// True means that a file is there, not that it can be read or parsed.
bool Resources::Exists(const std::string& path) const {
    return Locate(path, {".json", ".txt"}).has_value();
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto file = Locate(path, {".txt", ".json"});
    if (!file) {
        // A refused path was already logged as an error by Locate, so only a real miss is warned
        // about here.
        if (PathFault(path).empty()) {
            lastError_ = path + ": not found";
            LogWarning(lastError_);
        }
        return std::nullopt;
    }
    FileRead read = ReadWholeFile(*file);
    if (!read.Ok()) {
        Fail(path + ": cannot read " + file->string() + ": " +
             (read.exists ? read.fault : "missing"));
        return std::nullopt;
    }
    // The explicit move is needed: a member of a local is not moved implicitly on return, so the
    // text would be copied.
    return std::move(read.bytes);
}

// Reads and parses the file again on each call, unlike templates, which are cached.
std::optional<json> Resources::LoadJson(const std::string& path) const {
    auto file = Locate(path, {".json"});
    if (!file) {
        if (PathFault(path).empty()) {
            lastError_ = path + ": not found";
            LogWarning(lastError_);
        }
        return std::nullopt;
    }
    std::string error;
    auto j = ParseFile(*file, error);
    if (!j) Fail(path + ": " + error);
    return j;
}

// Reports through `error` and leaves logging to Instantiate, which knows the final message.
// Failures are not cached, so a file that has been corrected is picked up on the next try.
const json* Resources::LoadTemplate(const std::string& path, std::string& error) {
    if (auto it = templateCache_.find(path); it != templateCache_.end()) return &it->second;
    // Checked before Locate, which would log the refusal itself and so report it twice.
    if (std::string fault = PathFault(path); !fault.empty()) {
        error = "'" + path + "': refused resource path: " + fault;
        return nullptr;
    }
    auto file = Locate(path, {".json"});
    if (!file) {
        error = path + ": template not found";
        return nullptr;
    }
    std::string parseError;
    auto j = ParseFile(*file, parseError);
    if (!j) {
        error = path + ": " + parseError;
        return nullptr;
    }
    return &templateCache_.emplace(path, std::move(*j)).first->second;
}

// Without a parent the template goes under the root of the active scene. Returns the new root
// node, or null with the reason logged and no partial tree left in the scene.
Node* Resources::Instantiate(const std::string& path, Node* parent) {
    Scene* scene = parent ? parent->GetScene()
                          : (Engine::HasCurrent() ? Engine::Current().scenes.Active() : nullptr);
    if (!scene) {
        Fail(path + ": no open scene to build the template in");
        return nullptr;
    }
    if (!parent) parent = scene->Root();
    // Moved into a scene of its own and deleted with it before the batch closes: no hook
    // runs and nothing is left, not even until the end of the frame.
    auto discard = [](Node* partial) {
        partial->SetActive(false);
        Scene bin("discard");
        partial->SetParent(bin.Root());
    };
    // A template built before is built again from its steps, without reading its JSON
    // apart from the field values. Should that fail (a component type no longer known),
    // the steps are dropped and the full build below says why.
    if (auto it = blueprints_.find(path); it != blueprints_.end()) {
        Scene::HookBatch batch(*scene);
        Node* first = nullptr;
        if (Node* built = Replay(*it->second, parent, first)) return built;
        // Null when the replay stopped before making a node.
        if (first) discard(first);
        // Also needed for the new record: emplace below does not replace an existing entry.
        blueprints_.erase(it);
    }
    auto record = std::make_unique<Blueprint>();
    TemplateBuilder builder(
        registry_,
        [this](const std::string& p, std::string& error) { return LoadTemplate(p, error); },
        record.get());
    Node* built = nullptr;
    {
        // The inner block ends the batch before the result is reported or recorded, and a failed
        // tree has to be discarded while it is still open.
        Scene::HookBatch batch(*scene);
        built = builder.Build(path, parent);
        if (!built && builder.FirstNode()) discard(builder.FirstNode());
    }
    if (!built) {
        Fail(builder.Error());
        return nullptr;
    }
    // Reached only after a build without faults, so a half-filled record is never kept.
    blueprints_.emplace(path, std::move(record));
    return built;
}

// Loading lists names only; the templates are read when instantiated. A bundle already listed
// returns at once without looking at the disk again.
bool Resources::LoadBundle(const std::string& name) {
    if (bundles_.count(name)) return true;
    if (std::string fault = PathFault(name); !fault.empty()) {
        Fail("bundle '" + name + "': refused name: " + fault);
        return false;
    }
    std::set<std::string> templates;
    bool found = false;
    // The lists of all resource folders are merged, so a bundle may be spread over several of
    // them. An existing but empty folder still counts as found.
    for (auto& dir : dirs_) {
        fs::path folder = dir / "bundles" / name;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        found = true;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            // In bundle "shop", the file bundles/shop/ui/Panel.json is listed as "ui/Panel";
            // generic_string gives forward slashes on Windows too, so names match those in code.
            if (it->is_regular_file(ec) && it->path().extension() == ".json")
                templates.insert(
                    it->path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    if (!found) {
        Fail("bundle '" + name + "': no folder bundles/" + name + " in the resource folders");
        return false;
    }
    bundles_.emplace(name, std::move(templates));
    return true;
}

Node* Resources::InstantiateFromBundle(const std::string& bundle, const std::string& name,
                                       Node* parent) {
    auto it = bundles_.find(bundle);
    if (it == bundles_.end()) {
        Fail("bundle '" + bundle + "' is not loaded (asked for '" + name + "')");
        return nullptr;
    }
    if (!it->second.count(name)) {
        Fail("bundle '" + bundle + "' has no template '" + name + "'");
        return nullptr;
    }
    // Goes through the normal folder search, so where two folders hold the same bundle template,
    // the one searched first wins.
    return Instantiate("bundles/" + bundle + "/" + name, parent);
}

}  // namespace engine
