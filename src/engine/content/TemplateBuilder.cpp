/*
 * Builds a tree of objects from a content node in two passes. The first walks the node
 * recursively, makes each object with its own plain values and attaches its components, whose
 * fields are only queued. The second reads the queue once the whole tree stands, so a field can
 * refer to an object made later. The passes share `tops`, which leads from an object to its node,
 * and `unread`, the queue in order of creation.
 */
#include "engine/content/TemplateBuilder.h"

#include "engine/content/ContentLibrary.h"

namespace keepward {
namespace {

/// "Name#2" is a second "Name": the suffix only keeps the keys of a map apart.
std::string NameIn(const ContentNode& entry) { return entry.key.substr(0, entry.key.find('#')); }

bool IsRemoved(const ContentNode& entry) { return entry.text == "remove"; }

}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Build(const ContentNode& node, std::string name,
                                                    bool isScene) {
  // MakeObject checks the node again with a longer list, which would let a scene have a tag or
  // components of its own.
  if (isScene) node.AllowOnly({"extends", "abstract", "objects"});
  TemplateBuilder builder;
  auto root = builder.MakeObject(node, std::move(name));
  builder.ReadAllFields();
  return root;
}

std::unique_ptr<SceneObject> TemplateBuilder::MakeObject(const ContentNode& node,
                                                         std::string name) {
  node.AllowOnly({"extends", "abstract", "tag", "layer", "active", "position", "rotation", "scale",
                  "components", "children", "objects"});
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  // The object lives on the heap, so this address stays its key while the unique_ptr moves up to
  // the parent.
  tops[object.get()] = &node;

  const auto read = [&](std::string_view key, auto& value) {
    if (const ContentNode* entry = node.Find(key)) ReadField(value, *entry, {});
  };
  read("tag", object->tag);
  read("layer", object->layer);
  read("active", object->activeSelf);
  read("position", object->localPosition);
  read("rotation", object->localRotation);
  read("scale", object->localScale);

  if (const ContentNode* components = node.Find("components")) MakeComponents(*object, *components);
  // If a node has both lists, those under "objects" come first.
  for (const ContentNode* children : {node.Find("objects"), node.Find("children")}) {
    if (!children) continue;
    for (const ContentNode& child : children->AsMap()) {
      // The suffix is dropped here, so the keys "Crate" and "Crate#2" give two children that are
      // both named "Crate".
      if (!IsRemoved(child)) object->Append(MakeObject(child, NameIn(child)));
    }
  }
  return object;
}

void TemplateBuilder::MakeComponents(SceneObject& object, const ContentNode& components) {
  for (const ContentNode& entry : components.AsMap()) {
    const TypeRegistry::Type* type = Content().Types().Find(NameIn(entry));
    // A definition is registered too but has no createComponent, so it counts as unknown here. The
    // check comes before the test for removal, so a misspelt name fails even in an entry that
    // removes something.
    if (!type || !type->createComponent) {
      entry.Fail(fmt::format("unknown component '{}'", NameIn(entry)));
    }
    if (IsRemoved(entry)) continue;
    object.Attach(type->createComponent());
    // The object owns the component and the queue only points to it. Taking `back()` relies on
    // Attach adding at the end.
    unread.push_back({object.components.back().get(), type, &entry});
  }
}

void TemplateBuilder::ReadAllFields() {
  for (const auto& [component, type, fields] : unread) {
    const ContentReader reader(*component->owner, tops);
    for (const ContentNode& entry : fields->AsMap()) {
      // This key is taken before the type sees it, so a component's own field of that name would
      // never be read.
      if (entry.key == "enabled") {
        component->enabled = entry.AsBool();
      } else {
        CheckAt(entry.location, [&, &type = type, &component = component] {
          type->readField(*component, entry, reader);
        });
      }
    }
  }
  // A loop of its own, so that a component's check can rely on the fields of all the others having
  // been read.
  for (const Unread& each : unread) {
    CheckAt(each.fields->location, [&] { each.component->CheckContent(); });
  }
}

}  // namespace keepward
