// A mesh's depth bias settles the order of faces that lie on one another (a detail on the face
// of a larger part), and only that: a face well in front still covers the biased one.
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MeshDepthBias : public qtest::EngineFixture {
protected:
    MeshRenderer* quad(const std::string& name, Vec3 at, float size, Color c) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        go->addComponent<MeshFilter>()->mesh = Mesh::quad(size);
        auto* r = go->addComponent<MeshRenderer>();
        r->material.color = c;
        r->shaded = false;
        return r;
    }
    Color centre() {
        step();
        auto img = RenderPipeline::capture();
        return unpackColor(img->pixel(img->width() / 2, img->height() / 2));
    }
};

TEST_F(MeshDepthBias, ADetailOnAFaceDrawsOverItAndUnderWhatIsInFront) {
    Camera* cam = GameObject::create("Cam")->addComponent<Camera>();
    cam->orthographic = false;
    cam->transform()->setPosition({0, 0, -10});
    // Made first and at the same distance as the face it lies on: drawn under it unbiased.
    MeshRenderer* detail = quad("Detail", {0, 0, 0}, 1, Color(1, 0, 0));
    quad("Face", {0, 0, 0}, 6, Color(0, 0, 1));
    EXPECT_GT(centre().b, 0.9f);
    detail->depthBias = -0.05f;
    EXPECT_GT(centre().r, 0.9f);
    MeshRenderer* front = quad("Front", {0, 0, -2}, 0.5f, Color(0, 1, 0));
    EXPECT_GT(centre().g, 0.9f);
    front->gameObject()->setActive(false);
    EXPECT_GT(centre().r, 0.9f);
}

} // namespace
