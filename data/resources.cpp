// Anchor for the embedded resources (icons, translations); the resource data itself is generated.
namespace pelko {
int resourcesAnchor() { return 0; }
}
