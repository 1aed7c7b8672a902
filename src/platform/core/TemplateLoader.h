#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Resources;
class View;

// Builds view trees from scene and template files.
//
// A template is a JSON file holding one view node; a scene file holds
// {"views": [node, ...]}, its root views. Both are found through Resources by path
// without extension ("GUI/Dialogs/Setting/Setting", "Scenes/Home"). A node:
//
//   {
//     "name": "Panel",            default "View"; a template's root defaults to its file name
//     "active": true,             own active flag
//     "position": [x, y],         relative to the parent's centre, y up
//     "size": [w, h],             box size (default [100, 100])
//     "scale": [sx, sy],          or one number for both
//     "rotation": 0,              degrees, counter-clockwise
//     "fill": false,              take the parent's size
//     "alpha": 1,                 group transparency
//     "components": [             in order; each made by its ComponentRegistry name
//       {"type": "Image", "color": "#203040"},
//       {"type": "Button", "onClick": "OnClickOk"},
//       {"type": "MessageBox", "panel": "Panel", "txtTitle": "Panel/Title"}
//     ],
//     "children": [node, ...],    in draw order: the last one is in front
//     "template": "GUI/Other",    build that template here instead of an empty view: this
//                                 node's view fields override its root's, and this node's
//                                 components and children are added to it
//     "overrides": {              with "template": changes to views inside it, by path
//       "Panel/Title": {"position": [0, 40], "components": {"Text": {"text": "Hi"}}}
//     }                           (see TemplateOverrides)
//   }
// Keys starting with "//" are comments, anywhere a field may stand.
//
// A component's fields stand next to "type" and are read by its bind(Binder&) (see
// JsonBinder for the value forms). A view field is a path from the view carrying the
// component: "" or "." for itself, "Panel/Title" down by names, ".." up one level, and
// a leading "/" starts at the file's root view (in a scene, "/Canvas/Popup" starts
// with the name of one of the scene's root views). A handler field names a handler
// that a behaviour offers in its bind(): "OnClickOk", {"handler": "OnBet", "arg": "100"}
// or a list of these; it resolves to the nearest view offering that name, the carrying
// view first, then its ancestors.
//
// Building order: the whole tree is made first (views, their fields, components),
// then every component is bound, then handlers are resolved, and only then is the root
// attached under its parent, so awake() already sees the bound fields.
//
// Problems never stop a build: a file that is missing or not JSON builds nothing; an
// unknown component type leaves that component out; an unknown field, a value of the
// wrong kind, a path or handler that does not resolve leaves that field as it was.
// Each problem is logged as an error naming the file, the view's path and the field.
class TemplateLoader {
  public:
    explicit TemplateLoader(Resources& resources);

    // Builds the template at path under parent; its root, or null when nothing was built.
    View* instantiate(const std::string& path, View& parent);
    // The same from a node already in memory; source names it in error texts.
    View* instantiate(const nlohmann::json& node, const std::string& source, View& parent);
    // Builds a scene file's root views under parent; false (nothing built) when the file
    // is missing or is not a scene.
    bool buildScene(const std::string& path, View& parent);

    // Builds the template or scene at path without attaching or logging it and returns
    // every problem found, empty when it is sound.
    std::vector<std::string> validate(const std::string& path);
    // validate() for every scene and template among the JSON files under a folder of the
    // resources ("" for all of them), in path order. JSON files that are plain data are
    // skipped; JSON that cannot be read or parsed is a problem too. Every component type
    // the files use must be registered first.
    std::vector<std::string> validateAll(const std::string& folder = "");

    // Whether a parsed JSON file looks like a scene ({"views": [...]}) or a template (a
    // node with components, children or a template reference) rather than data.
    static bool isViewFile(const nlohmann::json& file);

  private:
    Resources& resources_;
};
