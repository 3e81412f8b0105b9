/*
 * Maps the shared scene table onto the OFX plug-in. Control indices become parameter names through
 * ofxParamIdentifier, and a scene's size becomes the project. Its settings are converted to the
 * units an OFX host stores and set on an instance. Its input layer is produced by running the
 * module itself inside a ModuleHost. frameLayout gives the pixel layout used for the rendered
 * frame and the source clip.
 */
#include "ofxtesthost/ofx_scenes.h"

#include <cmath>
#include <stdexcept>

#include "paramtext/ofx_identifiers.h"

std::string ofxParamName(int index) {
    const std::string name = ofxParamIdentifier(index);
    // An empty identifier means the plug-in has no parameter for this control; throwing keeps a
    // scene from silently dropping the setting.
    if (name.empty()) throw std::out_of_range("control " + std::to_string(index) + " has no OFX parameter");
    return name;
}

ProjectSetup sceneProject(const Scene& scene, PixelDepth depth) {
    ProjectSetup project;
    project.width = scene.width;
    project.height = scene.height;
    project.depth = depth;
    return project;
}

void setSceneValues(OfxInstance& instance, const Scene& scene) {
    const OfxRectD extent = projectExtent(instance.project());
    const double width = extent.x2 - extent.x1, height = extent.y2 - extent.y1;
    for (const SceneSetting& s : scene.settings) {
        const std::string name = ofxParamName(s.index);
        const OfxParam& param = instance.param(name);
        switch (s.kind) {
            case SceneSetting::kSlider:
                // Integer sliders get the rounded value, so 2.6 is set as 3; every other slider is
                // set as a single double.
                if (param.valueType == PropertyType::kInt) {
                    instance.setValue(name, int(std::lround(s.x)));
                } else {
                    instance.setValue(name, std::vector<double>{s.x});
                }
                break;
            // Scene popups count from 1 and OFX choices from 0, so 3 is set as 2.
            case SceneSetting::kPopup: instance.setValue(name, int(s.x) - 1); break;
            case SceneSetting::kCheckbox: instance.setValue(name, int(s.x)); break;
            case SceneSetting::kColor:
                // Colour channels go from 0..255 to 0..1: 255 becomes 1.0 and 51 becomes 0.2.
                instance.setValue(name, std::vector<double>{s.color.red / 255.0, s.color.green / 255.0,
                                                            s.color.blue / 255.0});
                break;
            // The layer's top-left corner is the project's top-left: y runs up.
            case SceneSetting::kPoint:
                // x and y are fractions of the layer measured from its top-left corner. With an
                // extent of 0..480 by 0..270, (0.25, 0.5) becomes (120, 135) and y = 0 becomes
                // 270, the top edge.
                instance.setValue(name, std::vector<double>{extent.x1 + s.x * width, extent.y2 - s.y * height});
                break;
        }
    }
}

std::unique_ptr<HostWorld> sceneLayer(const Scene& scene, int n) {
    // The scene is copied so the caller's downsample setting is not changed.
    Scene full = scene;
    full.downsample = n;
    ModuleHost host;
    const auto effect = applyScene(host, full);
    // The layer belongs to effect, which goes out of scope along with host on return, so its
    // pixels are copied into a world the caller owns.
    auto copy = std::make_unique<HostWorld>(effect->layer().width(), effect->layer().height());
    for (int y = 0; y < copy->height(); ++y) {
        for (int x = 0; x < copy->width(); ++x) copy->at(x, y) = effect->layer().at(x, y);
    }
    return copy;
}

ImageLayout frameLayout(const ProjectSetup& project, double scale) {
    ImageLayout layout;
    layout.depth = project.depth;
    layout.bounds = projectPixels(project, scale);
    return layout;
}
