#pragma once

#include "app/Panel/PaletteArrangement.h"

#include <functional>
#include <map>

class QWidget;

namespace pelko {

class SearchFieldHandle;
class ViewActions;

// The pieces of the palette view that the result list and the card views supply. The palette
// view asks each factory once, when it builds its content, for a widget made as a child of
// `parent`; the view places the widget, shows or hides it by the arrangement and sets its height
// (the list's from PanelMetrics::listHeight, the answer card's from PanelMetrics::answerHeight),
// so a piece never resizes the window itself. An empty factory leaves a plain placeholder.
// The pieces read the palette model themselves.
struct PanelContent {
    std::function<QWidget*(QWidget* parent)> resultList;
    std::function<QWidget*(QWidget* parent)> detailPane;  // beside the list while showsDetail()
    std::function<QWidget*(QWidget* parent)> answerCard;  // while the model has an answer text
    std::function<QWidget*(QWidget* parent)> dashboard;   // while the model shows the dashboard
    std::function<QWidget*(QWidget* parent)> cardLayout;  // a connection or system-status topic
    // A feature screen, made as a child of `parent`; an editor in it registers with `focus`, the
    // palette's focus handle, so that the palette can give it the keyboard focus.
    using Screen = std::function<QWidget*(QWidget* parent, SearchFieldHandle& focus)>;
    // The feature screens that take the main area's place instead of the results, by the
    // arrangement's main area (the extension pane for Main::nativeForm, the chat for Main::chat);
    // an area without one shows the plain placeholder.
    std::map<PaletteArrangement::Main, Screen> mainScreens;
    // The header rows of the features that bring their own (the chat's for Header::chat), shown
    // in place of the search header at the header's height; a row without one stays empty.
    std::map<PaletteArrangement::Header, Screen> headerScreens;
    // The header's feature controls after the search field and after the app grouping; each
    // shows and hides itself.
    std::function<QWidget*(QWidget* parent)> headerLeading;
    std::function<QWidget*(QWidget* parent)> headerTrailing;
    // Whether the selected row's detail pane shows now (the viewport leaves room for it).
    std::function<bool()> showsDetail;
    // What the view's controls do, shared with the pieces (it must outlive the view); without
    // it the panel controller makes its own over the model.
    ViewActions* actions = nullptr;
};

} // namespace pelko
