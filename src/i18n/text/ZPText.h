#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/input/events/Events.h"
#include "engine/input/events/Handlers.h"
#include "i18n/arabic/RightToLeft.h"
#include "i18n/text/CoordInfo.h"

namespace Zeph {

/// The framework's text. It translates itself when it is created, lays Arabic and German out by their own rules, can
/// make map coordinates clickable, and passes the pointer events it has no use for on to its ancestors.
/// Main thread only.
class ZPText : public Engine::Text,
               public Engine::IPointerClickHandler,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler {
public:
    using CoordInfo = I18n::CoordInfo;

    /// With `Localize` set, replaces the text by the translation of its term. Marks nothing dirty.
    void Translate();

    /// The translation key: the text with "\n" and "\t" unescaped, and the suffix that `Ver` selects.
    String GetTerm() const;

    /// Each gives the text to draw and records its clickable spans. An underline span is any colour tag.
    virtual String GetCoordOutputText(const String& outputText);
    virtual String GetUnderlineOutputText(const String& outputText);

    const std::vector<CoordInfo>& CoordInfos() const { return _coordInfos; }

    void SetVerticesDirty() override;
    float PreferredWidth() override { return PreferredWidthOf(MeasuredText()); }
    float PreferredHeight() override { return PreferredHeightOf(MeasuredText()); }

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override
    {
        PassEvent(data, &IPointerDownHandler::OnPointerDown);
    }
    void OnPointerUp(Engine::PointerEventData& data) override { PassEvent(data, &IPointerUpHandler::OnPointerUp); }

    /// Hands an event to the nearest active ancestor that handles it.
    template <class Handler>
    void PassEvent(Engine::PointerEventData& data, void (Handler::*function)(Engine::PointerEventData&))
    {
        if (const Engine::Ref<Engine::Transform> parent = GetTransform()->Parent())
            Engine::Events::Bubble(parent->GetSceneObject(), function, data);
    }

    /// Selects a variant of the translation key.
    String Ver;
    bool Localize = false;
    /// Keeps lines from breaking at spaces. Read when the component is created.
    bool NonBreakingSpace = true;
    /// Lays the text out as Arabic whenever it holds an Arabic letter, whatever the language.
    bool IsArabicMix = false;
    /// Wins over `ShowUnderline`.
    bool ShowCoord = false;
    Engine::Color CoordColor{1, 1, 1, 1};
    bool ShowUnderline = false;
    bool ArabicAlignRight = false;

    /// Called with the coordinate of a clicked span.
    Action<Engine::Vector2> _CoordCallback;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override;

    /// Only the plain text's handling, for subclasses that do not want this class's.
    void TextOnEnable() { Text::OnEnable(); }

    /// Replaces the contents of `toFill` by `text`, laid out by the rules of the current language.
    void OnPopulateMeshByLanguages(const String& text, Engine::MeshBuilder& toFill);

private:
    /// A right-to-left translation, which comes joined and in visual order: the component's own, or one that it was
    /// given.
    enum class Script { Plain, Arabic, German, Translation };

    /// The same right-to-left translation as `Shown` and as it reads.
    struct Translation {
        String Shown;
        String Reading;
    };

    Script ScriptOf(const String& text) const;
    const String& ShownText() const { return _outputText.IsEmpty() ? RawText() : _outputText; }
    String MeasuredText() const;

    void OnTextChange();
    void OnPopulateMeshArabic(const String& text, Engine::MeshBuilder& toFill);
    void OnPopulateMeshGerman(const String& text, Engine::MeshBuilder& toFill);
    void OnPopulateMeshTranslation(const String& text, Engine::MeshBuilder& toFill);
    /// Lays out joined text in reading order, and mirrors each line, keeping the order of each of `runs`.
    void MirrorLines(const String& shaped, const std::vector<I18n::TextRun>& runs, Engine::MeshBuilder& toFill);
    /// Whether `text` is the translation that this component made.
    bool IsOwnTranslation(const String& text) const;
    /// Whether the layout wraps a line of `text`.
    bool IsWrapped(const String& text) const;
    void FindBoxes(CoordInfo& span, std::span<const Engine::Vertex> vertices) const;
    void AddUnderlines(Engine::MeshBuilder& mesh) const;

    /// The translation made when the component was created, while the language is right to left.
    std::optional<Translation> _translation;
    std::vector<CoordInfo> _coordInfos;
    /// The text with its spans marked up; empty when it has none of either kind.
    String _outputText;
};

} // namespace Zeph
