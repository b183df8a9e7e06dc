/*
 * Describes the layout classes to the registry under dotted string names. Each property pairs a
 * name with a getter and a setter, or for Padding with a data member. Enums, structs and base
 * classes that are registered here come ahead of the classes that refer to them, and new entries
 * should keep that order. The names are plain strings, so renaming a C++ member leaves them as
 * they are, and changing a string changes the registered name without any compile error.
 */
#include "engine/canvas/Bindings.h"

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

void RegisterLayoutClasses(Registry& registry)
{
    // These are free functions of a namespace, not members of a class. Measure, RebuildMarked and
    // IsRebuilding are not among them, so only the preferred sizes and the requests for a rebuild
    // are offered here.
    registry.Static("Zeph.Engine.Layout")
        .Method("PreferredWidth", &Layout::PreferredWidth, {"rect"})
        .Method("PreferredHeight", &Layout::PreferredHeight, {"rect"})
        .Method("MarkForRebuild", &Layout::MarkForRebuild, {"rect"})
        .Method("RebuildNow", &Layout::RebuildNow, {"rect"});
    // The setters go through Set, so writing a value that differs marks the layout tree. A
    // negative size means that the element has no say in it.
    registry.Component<LayoutElement, UIBehaviour>("Zeph.Engine.LayoutElement")
        .SavedAndBound("IgnoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .SavedAndBound("MinWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .SavedAndBound("MinHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .SavedAndBound("PreferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .SavedAndBound("PreferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .SavedAndBound("FlexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .SavedAndBound("FlexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    registry.Enum<FitMode>("Zeph.Engine.FitMode")
        .Value("Unconstrained", FitMode::Unconstrained)
        .Value("MinSize", FitMode::MinSize)
        .Value("PreferredSize", FitMode::PreferredSize);
    registry.Component<ContentSizeFitter, UIBehaviour>("Zeph.Engine.ContentSizeFitter")
        .SavedAndBound("HorizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .SavedAndBound("VerticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);

    // Bound straight to the fields, so writing one runs no setter; a group takes a padding as a
    // whole through SetPadding.
    registry.Struct<Padding>("Zeph.Engine.Padding")
        .SavedAndBound("Left", &Padding::Left)
        .SavedAndBound("Right", &Padding::Right)
        .SavedAndBound("Top", &Padding::Top)
        .SavedAndBound("Bottom", &Padding::Bottom);
    registry.Component<LayoutGroup, UIBehaviour>("Zeph.Engine.LayoutGroup")
        .SavedAndBound("Padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .SavedAndBound("ChildAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
    // Holds the properties common to rows and columns; the two classes registered next add none of
    // their own.
    registry.Component<LinearLayoutGroup, LayoutGroup>("Zeph.Engine.LinearLayoutGroup")
        .SavedAndBound("Spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
        .SavedAndBound(
            "ChildControlWidth", &LinearLayoutGroup::ChildControlWidth, &LinearLayoutGroup::SetChildControlWidth)
        .SavedAndBound(
            "ChildControlHeight", &LinearLayoutGroup::ChildControlHeight, &LinearLayoutGroup::SetChildControlHeight)
        .SavedAndBound("ChildForceExpandWidth", &LinearLayoutGroup::ChildForceExpandWidth,
            &LinearLayoutGroup::SetChildForceExpandWidth)
        .SavedAndBound("ChildForceExpandHeight", &LinearLayoutGroup::ChildForceExpandHeight,
            &LinearLayoutGroup::SetChildForceExpandHeight);
    registry.Component<HorizontalLayoutGroup, LinearLayoutGroup>("Zeph.Engine.HorizontalLayoutGroup");
    registry.Component<VerticalLayoutGroup, LinearLayoutGroup>("Zeph.Engine.VerticalLayoutGroup");
    registry.Enum<GridConstraint>("Zeph.Engine.GridConstraint")
        .Value("Flexible", GridConstraint::Flexible)
        .Value("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Value("FixedRowCount", GridConstraint::FixedRowCount);
    // ConstraintCount is raised to at least 1 by its setter, so writing 0 reads back as 1.
    registry.Component<GridLayoutGroup, LayoutGroup>("Zeph.Engine.GridLayoutGroup")
        .SavedAndBound("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .SavedAndBound("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .SavedAndBound("Constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint)
        .SavedAndBound("ConstraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

} // namespace Zeph::Engine
