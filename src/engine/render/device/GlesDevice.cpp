/*
 * Carries out the RenderDevice calls with OpenGL ES 3, turning ids into GL names kept in one table
 * per kind of resource. The tables share one id counter, which lets Release find the kind from the
 * id alone. Drawing starts with SetTarget, which picks framebuffer and area; Clear and Draw then
 * send their fixed state through Apply. Apply remembers the last state and skips an equal one, so
 * blend, depth, cull, stencil and colour mask settings must not be changed elsewhere. Copy and
 * ReadPixels bind other framebuffers, so SetTarget has to come before the next draw.
 */
#include "engine/render/device/GlesDevice.h"

#include "base/Error.h"
#include "engine/render/device/ProgramCache.h"

#include <GLES3/gl3.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace Zeph::Engine {
namespace {

// Indexed by the engine's enumerations.
constexpr GLenum BlendFactors[] = {GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
constexpr GLenum StencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE};
// Two formats share eight-bit storage. The four-bit one is still uploaded as eight bits a channel,
// and GL narrows it.
constexpr GLenum StorageFormats[] = {GL_R8, GL_RGBA8, GL_RGBA8, GL_RGBA4};

// Framebuffer and DepthBuffer stay 0 where the description asks for none; GL ignores the name 0 on
// deletion.
struct GlTexture {
    TextureDescription Description;
    GLuint Name = 0;
    GLuint Framebuffer = 0;
    GLuint DepthBuffer = 0;
};

// Buffers[0] holds the vertices and Buffers[1] the 32-bit indices.
struct GlMesh {
    GLuint VertexArray = 0;
    GLuint Buffers[2] = {};
};

// Type 0 marks a uniform that the linked program does not use; SetUniforms matches no case for it
// and passes over it.
struct GlUniform {
    GLint Location = -1;
    GLenum Type = 0;
};

// Uniforms keeps the order of the names given to CreateProgram, because a draw call's values are
// matched to it by position. A matrix location of -1 is harmless, since GL ignores values set
// there.
struct GlProgram {
    GLuint Name = 0;
    GLint ObjectToWorld = -1;
    GLint WorldToClip = -1;
    std::vector<GlUniform> Uniforms;
};

void SetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

// The vertex array records the buffer bound to GL_ARRAY_BUFFER at this moment, so the mesh's own
// buffer must be bound first. Types other than float are normalized: a colour byte of 255 reaches
// the shader as 1.0.
void DescribeAttribute(GLuint location, GLint size, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Returns the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    if (!compiled)
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // GL puts off the deletion while the shader is attached, so it lives until the program is
    // deleted.
    glDeleteShader(shader);
    return log;
}

// GL reports GL_INVALID_INDEX for a name that is not active, such as a uniform the linker removed
// as unused. The index serves to query the type; setting a value needs the location, which is a
// different number.
GlUniform FindUniform(GLuint program, const char* name)
{
    GLuint index = GL_INVALID_INDEX;
    glGetUniformIndices(program, 1, &name, &index);
    if (index == GL_INVALID_INDEX)
        return {};
    GLint type = 0;
    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_TYPE, &type);
    return {glGetUniformLocation(program, name), static_cast<GLenum>(type)};
}

class GlesDevice final : public RenderDevice {
public:
    explicit GlesDevice(String programCacheFolder) : _programCache(std::move(programCacheFolder))
    {
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
        // Rows arrive without padding. At GL's default alignment of 4, an Alpha8 texture 5 pixels
        // wide would be read as if its rows were 8 bytes apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
            for (const TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp})
                CreateSampler(filter, wrap);
        }
    }

    DeviceId CreateTexture(const TextureDescription& description) override
    {
        GlTexture texture{description};
        glGenTextures(1, &texture.Name);
        glBindTexture(GL_TEXTURE_2D, texture.Name);
        glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormats[static_cast<int>(description.Format)], description.Width,
            description.Height);
        // One-channel storage holds the value in red. The swizzle makes a shader read white with
        // that value as alpha, so a byte of 255 samples as (1, 1, 1, 1) and a byte of 0 as (1, 1,
        // 1, 0).
        if (description.Format == TextureFormat::Alpha8) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        if (description.IsTarget)
            CreateFramebuffer(texture);
        _textures[++_lastId] = texture;
        return _lastId;
    }

    void UploadTexture(DeviceId id, int firstRow, int rowCount, const uint8_t* pixels) override
    {
        const GlTexture& texture = _textures.at(id);
        const GLenum layout = texture.Description.Format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA;
        glBindTexture(GL_TEXTURE_2D, texture.Name);
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, 0, firstRow, texture.Description.Width, rowCount, layout, GL_UNSIGNED_BYTE, pixels);
    }

    DeviceId CreateMesh() override
    {
        GlMesh& mesh = _meshes[++_lastId];
        glGenVertexArrays(1, &mesh.VertexArray);
        glGenBuffers(2, mesh.Buffers);
        // The vertex array must be bound before the index buffer, because it stores that binding
        // as well as the attributes. Draw can then bind the vertex array alone.
        glBindVertexArray(mesh.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.Buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Buffers[1]);
        // Locations 0 to 5 are a contract with the vertex shaders, whose inputs must use the same
        // numbers for these fields.
        DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
        DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
        DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, Uv0));
        DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, Uv1));
        DescribeAttribute(4, 2, GL_FLOAT, offsetof(Vertex, Uv2));
        DescribeAttribute(5, 2, GL_FLOAT, offsetof(Vertex, Uv3));
        return _lastId;
    }

    void UploadMesh(DeviceId id, std::span<const Vertex> vertices, std::span<const uint32_t> indices) override
    {
        const GlMesh& mesh = _meshes.at(id);
        // Binding the vertex array also brings in this mesh's index buffer. Without it, the index
        // upload below would overwrite the buffer of whichever mesh was bound last. The vertex
        // buffer is not part of that state and is bound separately.
        glBindVertexArray(mesh.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.Buffers[0]);
        // glBufferData makes a new store each time, so a mesh may grow or shrink between uploads.
        // Sizes are in bytes: 6 indices take 24.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
    }

    DeviceId CreateProgram(
        const std::string& vertex, const std::string& fragment, std::span<const std::string> uniforms) override
    {
        const GLuint name = glCreateProgram();
        // A cache hit leaves the program linked and skips compiling. After a miss the same program
        // object is compiled and linked from source.
        if (!_programCache.Load(name, vertex, fragment)) {
            std::string problem = AttachStage(name, GL_VERTEX_SHADER, vertex);
            problem += AttachStage(name, GL_FRAGMENT_SHADER, fragment);
            // The hint counts from the next link on, so it has to be given before glLinkProgram.
            _programCache.PrepareToStore(name);
            glLinkProgram(name);
            GLint linked = 0;
            glGetProgramiv(name, GL_LINK_STATUS, &linked);
            if (!linked) {
                char log[2048] = "";
                glGetProgramInfoLog(name, sizeof log, nullptr, log);
                glDeleteProgram(name);
                // A failed stage also fails the link, so compile errors are reported first and the
                // link log serves when both stages compiled.
                throw FormatError(problem.empty() ? log : problem);
            }
            _programCache.Store(name, vertex, fragment);
        }

        GlProgram& program = _programs[++_lastId];
        program = {name, glGetUniformLocation(name, "ObjectToWorld"), glGetUniformLocation(name, "WorldToClip")};
        for (const std::string& uniform : uniforms)
            program.Uniforms.push_back(FindUniform(name, uniform.c_str()));
        return _lastId;
    }

    void Release(DeviceId id) override
    {
        // An id is in at most one table, and extract removes the entry as it finds it. An id found
        // in none does nothing.
        if (const auto texture = _textures.extract(id)) {
            glDeleteFramebuffers(1, &texture.mapped().Framebuffer);
            glDeleteRenderbuffers(1, &texture.mapped().DepthBuffer);
            glDeleteTextures(1, &texture.mapped().Name);
        } else if (const auto mesh = _meshes.extract(id)) {
            glDeleteVertexArrays(1, &mesh.mapped().VertexArray);
            glDeleteBuffers(2, mesh.mapped().Buffers);
        } else if (const auto program = _programs.extract(id)) {
            glDeleteProgram(program.mapped().Name);
        }
    }

    void SetTarget(DeviceId target, const PixelArea& area) override
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _textures.at(target).Framebuffer);
        glViewport(area.X, area.Y, area.Width, area.Height);
        // glClear ignores the viewport, so it is the scissor box that confines Clear to the area.
        glScissor(area.X, area.Y, area.Width, area.Height);
        glEnable(GL_SCISSOR_TEST);
    }

    void Clear(const std::optional<Color>& color) override
    {
        // Clearing obeys the write masks, which the default state opens.
        Apply(RenderState());
        if (color)
            glClearColor(color->r, color->g, color->b, color->a);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    void Draw(const DrawCall& call) override
    {
        Apply(call.State);
        const GlProgram& program = _programs.at(call.Program);
        glUseProgram(program.Name);
        glUniformMatrix4fv(program.ObjectToWorld, 1, GL_FALSE, &call.ObjectToWorld[0][0]);
        glUniformMatrix4fv(program.WorldToClip, 1, GL_FALSE, &call.WorldToClip[0][0]);
        SetUniforms(program, call.Uniforms);
        // With an index buffer bound, the last argument of glDrawElements is a byte offset and not
        // an address: FirstIndex 6 becomes 24.
        glBindVertexArray(_meshes.at(call.Mesh).VertexArray);
        glDrawElements(call.Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(call.FirstIndex * sizeof(uint32_t)));
    }

    void Copy(DeviceId from, const PixelArea& fromArea, DeviceId to, const PixelArea& toArea) override
    {
        Apply(RenderState());
        // A blit obeys the scissor box, so the area of the last SetTarget would otherwise crop the
        // copy. SetTarget turns the test on again.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _textures.at(from).Framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to ? _textures.at(to).Framebuffer : 0);
        // Equal sizes map pixel to pixel and need no filter; a 64 by 64 area copied to 128 by 128
        // is blended linearly.
        const bool sameSize = fromArea.Width == toArea.Width && fromArea.Height == toArea.Height;
        glBlitFramebuffer(fromArea.X, fromArea.Y, fromArea.X + fromArea.Width, fromArea.Y + fromArea.Height, toArea.X,
            toArea.Y, toArea.X + toArea.Width, toArea.Y + toArea.Height, GL_COLOR_BUFFER_BIT,
            sameSize ? GL_NEAREST : GL_LINEAR);
    }

    void Finish() override { glFinish(); }

    // The span must hold Width times Height colours, so 5000 for a 100 by 50 target. Four-byte
    // pixels already fit GL's default pack alignment, so the rows come out without gaps.
    void ReadPixels(DeviceId target, std::span<Color32> pixels) override
    {
        const GlTexture& texture = _textures.at(target);
        glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer);
        glReadPixels(
            0, 0, texture.Description.Width, texture.Description.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

private:
    GLuint& Sampler(FilterMode filter, TextureWrapMode wrap)
    {
        return _samplers[filter == FilterMode::Point][wrap == TextureWrapMode::Repeat];
    }

    void CreateSampler(FilterMode filter, TextureWrapMode wrap)
    {
        GLuint& sampler = Sampler(filter, wrap);
        glGenSamplers(1, &sampler);
        for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(sampler, parameter, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
        for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, parameter, wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    /// A target may first be needed in the middle of a pass, so the pass's own target is put back.
    void CreateFramebuffer(GlTexture& texture)
    {
        GLint current = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &current);
        const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

        glGenFramebuffers(1, &texture.Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name, 0);
        if (texture.Description.HasDepth) {
            glGenRenderbuffers(1, &texture.DepthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, texture.DepthBuffer);
            glRenderbufferStorage(
                GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Description.Width, texture.Description.Height);
            glFramebufferRenderbuffer(
                GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture.DepthBuffer);
        }
        // The scissor box may still be that of the pass in progress, and the whole texture has to
        // be cleared. Clear leaves the default state in `_state`, so the pass's next Draw sets its
        // own again.
        glDisable(GL_SCISSOR_TEST);
        Clear(Color::Clear());

        SetEnabled(GL_SCISSOR_TEST, scissored);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    }

    // The values must be at least as many as the program's uniforms. Texture units are counted
    // over samplers alone: for a float, a sampler, a vector and a sampler, the samplers get units
    // 0 and 1.
    void SetUniforms(const GlProgram& program, std::span<const UniformValue> values)
    {
        GLuint unit = 0;
        for (size_t i = 0; i < program.Uniforms.size(); ++i) {
            const GlUniform& uniform = program.Uniforms[i];
            const UniformValue& value = values[i];
            if (uniform.Type == GL_FLOAT) {
                glUniform1f(uniform.Location, value.Numbers.x);
            } else if (uniform.Type == GL_FLOAT_VEC4) {
                glUniform4fv(uniform.Location, 1, &value.Numbers.x);
            } else if (uniform.Type == GL_SAMPLER_2D) {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, _textures.at(value.Texture).Name);
                // A sampler object overrides the texture's own parameters, so one texture can be
                // drawn with different filters and wraps.
                glBindSampler(unit, Sampler(value.Filter, value.Wrap));
                glUniform1i(uniform.Location, static_cast<GLint>(unit++));
            }
        }
    }

    void Apply(const RenderState& state)
    {
        if (_state == state)
            return;
        _state = state;

        // Coverage adds up in the alpha channel, so that a render texture can itself be blended later.
        const GLenum source = BlendFactors[static_cast<int>(state.Source)];
        const GLenum destination = BlendFactors[static_cast<int>(state.Destination)];
        SetEnabled(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
        // Alpha takes the factor one where colour takes source alpha. Drawing alpha 0.5 over an
        // empty target with GL_ONE_MINUS_SRC_ALPHA then stores 0.5; using source alpha twice would
        // store 0.25.
        glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);

        SetEnabled(GL_DEPTH_TEST, state.DepthTest);
        glDepthMask(state.DepthWrite);
        SetEnabled(GL_CULL_FACE, state.CullBackFaces);

        const StencilState& stencil = state.Stencil;
        // Always with Keep neither rejects a pixel nor changes the buffer, so the test can be off.
        SetEnabled(GL_STENCIL_TEST, stencil.Compare != CompareFunction::Always || stencil.Pass != StencilOp::Keep);
        glStencilFunc(Comparisons[static_cast<int>(stencil.Compare)], stencil.Reference, stencil.ReadMask);
        glStencilOp(GL_KEEP, GL_KEEP, StencilOps[static_cast<int>(stencil.Pass)]);
        glStencilMask(stencil.WriteMask);
        glColorMask(stencil.WriteColor, stencil.WriteColor, stencil.WriteColor, stencil.WriteColor);
    }

    // Incremented before use, so the first id is 1 and 0 stays free to mean none.
    DeviceId _lastId = 0;
    std::unordered_map<DeviceId, GlTexture> _textures;
    std::unordered_map<DeviceId, GlMesh> _meshes;
    std::unordered_map<DeviceId, GlProgram> _programs;
    ProgramCache _programCache;
    GLuint _samplers[2][2] = {};
    // Empty until the first Apply, which therefore sets everything whatever state the context was
    // in.
    std::optional<RenderState> _state;
};

} // namespace

std::unique_ptr<RenderDevice> CreateGlesDevice(String programCacheFolder)
{
    return std::make_unique<GlesDevice>(std::move(programCacheFolder));
}

} // namespace Zeph::Engine
