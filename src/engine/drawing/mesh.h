#pragma once

#include <deque>
#include <vector>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/graphic.h"

namespace hearthward {

/// Triangles that its owner may change at any time, textured with a frame or plain.
class Mesh final : public Graphic {
public:
    FramePtr frame;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

private:
    void Draw(DrawList& list) override { list.AddMesh(frame.get(), vertices, indices); }
};

/// A plain line through points of the world.
class Line final : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 4;

private:
    void Draw(DrawList& list) override;
};

/// A ribbon behind a moving object, which narrows and fades with age.
class Trail final : public Graphic {
public:
    float time = 0.5f;
    float width = 30;

private:
    struct Step {
        Vec2 position;
        double time;
    };

    void OnDisable() override { steps.clear(); }
    void Animate() override;
    void Draw(DrawList& list) override;

    std::deque<Step> steps;
};

}  // namespace hearthward
