#pragma once

#include "engine/math/Color.h"
#include "ui/extension/HyperTextFormat.h"

/// Builds marked-up texts: hypertext items and the engine's rich-text tags. Empty content stays empty. A colour text
/// gets a leading "#" if it has none. Any thread.
namespace Zeph::UguiExtension {

constexpr auto ToHyperTextEmoji = HyperTextFormat::GetEmoji;
constexpr auto ToHyperTextCustom = HyperTextFormat::GetCustom;
constexpr auto ToHyperTextEffect = HyperTextFormat::GetEffect;
String ToHyperTextLink(const String& content, const String& transfer = {}, const String& htmlColor = {});
String ToHyperTextLink(const String& content, Engine::Color color, const String& transfer = {});
String ToHyperTextUnderLine(const String& content, const String& htmlColor = {});
String ToHyperTextUnderLine(const String& content, Engine::Color color);

String ToRichTextColor(const String& content, const String& colorName);
String ToRichTextColor(const String& content, Engine::Color color);
String ToRichTextSize(const String& content, int size = 20);
String ToRichTextBold(const String& content);
String ToRichTextItalic(const String& content);

// These mark up the given piece of `content` wherever it occurs. A range that is empty or lies outside the content is
// an argument error.
String ReplaceHyperTextLink(
    const String& content, int startIndex, int length, const String& colorName, const String& transfer = {});
String ReplaceHyperTextLink(
    const String& content, int startIndex, int length, Engine::Color color, const String& transfer = {});
String ReplaceRichTextColor(const String& content, int startIndex, int length, const String& colorName);
String ReplaceRichTextColor(const String& content, int startIndex, int length, Engine::Color color);
String ReplaceRichTextSize(const String& content, int startIndex, int length, int size);
String ReplaceRichTextBold(const String& content, int startIndex, int length);
String ReplaceRichTextItalic(const String& content, int startIndex, int length);

/// Upper-case hexadecimal digits, without "#".
String RGB_TO_HTML(Engine::Color color);
String RGBA_TO_HTML(Engine::Color color);

/// A text that is no colour gives white.
bool HTML_TRY_TO_RGB(const String& html, Engine::Color& color);

} // namespace Zeph::UguiExtension
