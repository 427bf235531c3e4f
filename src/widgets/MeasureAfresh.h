#pragma once

class QWidget;

// The needs of a page not shown reach no layout by themselves: a hidden
// widget's new caption or font leaves the layouts around it with the sizes
// they measured before, and the widget is cut when it shows. Every widget under
// `root` is measured afresh here, in the style it is shown with, and every
// layout of it asked again.
namespace measureafresh {

void measure(QWidget* root);

} // namespace measureafresh
