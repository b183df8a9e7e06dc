#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/input/events/Handlers.h"
#include "i18n/text/CoordInfo.h"

namespace Zeph {

/// A text that shows the map coordinates in it coloured and in square brackets, and reports the one that is tapped.
class Text4Coord : public Engine::Text, public Engine::IPointerClickHandler {
public:
    using CoordInfo = I18n::CoordInfo;

    /// Gives the text to draw, and records its coordinates.
    virtual String GetOutputText(const String& text);

    /// Their boxes are those of the last mesh.
    const std::vector<CoordInfo>& CoordInfos() const { return _coordInfos; }

    void SetVerticesDirty() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    Engine::Color CoordColor = Engine::Color::White();
    Action<Engine::Vector2> _CoordCallback;

protected:
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override;

private:
    String _outputText;
    std::vector<CoordInfo> _coordInfos;
};

} // namespace Zeph
