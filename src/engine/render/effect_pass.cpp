/*
 * Uploads the corners of particles and lines afresh for each draw and renders them with one
 * indexed call. The index pattern is the same for every quad, so it is rebuilt only when a picture
 * has more quads than it covers. The index buffer is attached to the vertex array, which must be
 * bound whenever the indices change.
 */
#include "engine/render/effect_pass.h"

#include "engine/render/textures.h"

namespace blorvik {

EffectPass::EffectPass() : shapes_(makeShapeTexture()) {
    gl::setAttributes(array_, vertices_, sizeof(EffectVertex),
                      {{3, GL_FLOAT, offsetof(EffectVertex, position)},
                       {3, GL_FLOAT, offsetof(EffectVertex, shape)},
                       {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color), true}});
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    growIndices(1024);
}

void EffectPass::growIndices(std::size_t quads) {
    indexedQuads_ = quads;
    std::vector<std::uint32_t> indices;
    // The second quad gives 4, 5, 6 and 6, 5, 7: two triangles that share an edge.
    for (std::uint32_t i = 0; i < 4 * quads; i += 4)
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void EffectPass::draw(std::span<const EffectVertex> quads, const Mat4& viewProjection) {
    if (quads.empty()) return;
    const std::size_t count = quads.size() / 4;
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0].x);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shapes_);
    glBindVertexArray(array_);
    // Doubling leaves room to spare: 1025 quads make indices for 2050.
    if (count > indexedQuads_) growIndices(2 * count);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    gl::drawIndexed(0, static_cast<int>(6 * count), GL_UNSIGNED_INT);
}

}  // namespace blorvik
