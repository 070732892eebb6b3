#pragma once
// A style made over the desktop's own, one for every widget that takes it.

#include <QApplication>
#include <QStyle>

namespace torvik::qt {

// The one ProxyStyle over the application's style, made when first asked for and owned
// by the application, which outlives every widget that uses it.
template <class ProxyStyle>
QStyle* sharedProxyStyle() {
    static QStyle* style = [] {
        auto* made = new ProxyStyle(QApplication::style()->name());
        made->setParent(qApp);
        return made;
    }();
    return style;
}

}  // namespace torvik::qt
