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

    /// A text as the layout takes it, and the order in which it shows each line.
    struct LaidOut {
        String Text;
        Engine::TextDirection Direction = Engine::TextDirection::Stored;
    };

    /// A text with right-to-left letters joined and in reading order, for the bidirectional algorithm to show: a
    /// translation that came in visual order is turned back, when `translations` allows it. Nothing for a text without
    /// right-to-left letters, which is shown as it is. Right-to-left paragraphs are the rule for Arabic texts and
    /// right-to-left languages; otherwise the first strong letter of each paragraph decides.
    std::optional<LaidOut> InReadingOrder(const String& text, bool translations) const;

private:
    /// The same right-to-left translation as `Shown` and as it reads.
    struct Translation {
        String Shown;
        String Reading;
    };

    const String& ShownText() const { return _outputText.IsEmpty() ? RawText() : _outputText; }
    String MeasuredText() const;

    void OnTextChange();
    void OnPopulateMeshGerman(const String& text, Engine::MeshBuilder& toFill);
    /// The reading order of a right-to-left translation in visual order: that of this component's own, of one that
    /// `Lang` gave out lately, or one that undoes the fixer's turning of joined letters.
    std::optional<String> ReadingOrderOf(const String& text) const;
    /// Moves every line to the mirrored place around the middle of the rectangle.
    void AlignRight(const String& text, Engine::MeshBuilder& toFill);
    void FindBoxes(CoordInfo& span, std::span<const Engine::Vertex> vertices) const;
    void AddUnderlines(Engine::MeshBuilder& mesh) const;

    /// The translation made when the component was created, while the language is right to left.
    std::optional<Translation> _translation;
    std::vector<CoordInfo> _coordInfos;
    /// The text with its spans marked up; empty when it has none of either kind.
    String _outputText;
};

} // namespace Zeph
