#pragma once

#include "koravel/views/TavformView.h"

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

/// Shows one registered page at a time, and keeps the pages it has created. It works without being on the screen.
class PageHost : public QWidget
{
public:
    /// Its control id where a form holds it.
    static constexpr int kControl = 30000;

    explicit PageHost(QWidget* parent = nullptr);
    ~PageHost() override;

    /// Hides the present page without saving it, then binds, shows and loads the page of this class, which may be the
    /// same one, for the host's current element and case. Null shows none: do that before the project is closed.
    void showPage(const CRuntimeClass* pageClass);
    /// Null while none is shown.
    CTavformView* page() const { return m_page; }

    /// Takes over what the user has entered: before the page is left, before saving and before calculating. False when
    /// a value was refused, and then the page must stay.
    bool save();
    /// Saves, and on success shows no page.
    bool leavePage();
    /// Binds and loads the page again, after its data have changed.
    void reload();

    /// The commands that the page offers at present, in its order.
    std::vector<int> commands() const;
    bool isCommandEnabled(int command) const;
    /// Saves the page, then runs the command; false when it did not run.
    bool runCommand(int command);

    QSize sizeHint() const override;

private:
    CTavformView* findOrCreate(const CRuntimeClass* pageClass);
    QWidget& frameOf(const CTavformView& page) const;

    std::map<const CRuntimeClass*, std::unique_ptr<CTavformView>> m_pages;
    CTavformView* m_page = nullptr;
};
