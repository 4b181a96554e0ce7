#pragma once
// The about box: the program's title, subtitle and producer, two logo links, and two notebooks:
// "Modules", one credits page per part of the program (who programmed it, who supervised it,
// and a credits text read from IFilesW), and "Laboratories / Partners", one page per laboratory
// with its address and buttons that open its web site or a mail to its contact. Every opening
// goes through the desktop seam; only web and mail addresses and existing files are opened.
// Modal, closed by OK; it gives nothing back.

#include "dialogs/VtrDialog.h"

#include <filesystem>
#include <vector>

#include <wx/panel.h>

class wxButton;
class wxCommandEvent;
class wxNotebook;
class wxSizeEvent;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace vtr {

class CBitmapLink;
class CStaticLink;
struct CreditsPageContent;
struct LaboratoryPageContent;

struct AboutInput {
    std::filesystem::path programFolder;  // the credits texts and the makers' page are in IFilesW
    bool english = false;
};

// A page of the "Modules" notebook: two groups of names and the credits text of its file.
class CCreditsPage : public wxPanel {
public:
    static constexpr int kTextId = 1029;
    static constexpr int kLinkId = 1110;

    CCreditsPage(wxWindow* parent, const CreditsPageContent& content, const std::filesystem::path& programFolder,
                 bool english);

    // The link on the first programmer's name; nullptr on the pages without one.
    CStaticLink* Link() const { return m_link; }
    wxTextCtrl* TextEdit() const { return m_text; }

private:
    void OnSize(wxSizeEvent& event);
    void LayOut();

    wxStaticBox* m_programmingBox = nullptr;
    wxStaticBox* m_supervisionBox = nullptr;
    std::vector<wxWindow*> m_programmers;
    std::vector<wxWindow*> m_supervisors;
    CStaticLink* m_link = nullptr;
    wxTextCtrl* m_text = nullptr;
};

// The module pages, in tab order.
class CVantrelPage : public CCreditsPage {
public:
    CVantrelPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english);
};
class CTamrixPage : public CCreditsPage {
public:
    CTamrixPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english);
};
class CGrdPublicPage : public CCreditsPage {
public:
    CGrdPublicPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english);
};
class CKelbrinPage : public CCreditsPage {
public:
    CKelbrinPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english);
};
class CPersoPage : public CCreditsPage {
public:
    CPersoPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english);
};

// A page of the "Laboratories / Partners" notebook: the address, the web-site button and, on
// most, a contact button.
class CLaboratoryPage : public wxPanel {
public:
    static constexpr int kAddressId = 1032;
    static constexpr int kAddressGroupId = 1059;
    static constexpr int kInternetGroupId = 1060;
    static constexpr int kWebsiteLabelId = 1067;

    CLaboratoryPage(wxWindow* parent, const LaboratoryPageContent& content, bool english);

    wxButton* WebButton() const { return m_webButton; }
    wxButton* ContactButton() const { return m_contactButton; }  // nullptr when the page has none

protected:
    void OnBnClickedWebSite(wxCommandEvent& event);
    void OnBnClickedContact(wxCommandEvent& event);

private:
    void OnSize(wxSizeEvent& event);
    void LayOut();

    const LaboratoryPageContent& m_content;
    wxStaticBox* m_addressBox = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxStaticBox* m_internetBox = nullptr;
    wxStaticText* m_websiteLabel = nullptr;
    wxButton* m_webButton = nullptr;
    wxStaticText* m_contactLabel = nullptr;
    wxButton* m_contactButton = nullptr;
};

class CKVORNPage : public CLaboratoryPage {
public:
    CKVORNPage(wxWindow* parent, bool english);
};
class CDostranePage : public CLaboratoryPage {
public:
    CDostranePage(wxWindow* parent, bool english);
};
class CZURPage : public CLaboratoryPage {
public:
    CZURPage(wxWindow* parent, bool english);
};
class CGruvelPage : public CLaboratoryPage {
public:
    CGruvelPage(wxWindow* parent, bool english);
};

class CAboutDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kTitleId = 1061;
    static constexpr int kSubtitleId = 1062;
    static constexpr int kProducerId = 1063;
    static constexpr int kDataCentreLogoId = 1071;
    static constexpr int kLaboratoryLogoId = 1097;

    explicit CAboutDlg(const AboutInput& input, wxWindow* parent = nullptr);

    wxNotebook* Modules() const { return m_modules; }
    wxNotebook* Laboratories() const { return m_laboratories; }
    CBitmapLink* DataCentreLogo() const { return m_dataCentreLogo; }
    CBitmapLink* LaboratoryLogo() const { return m_laboratoryLogo; }

private:
    wxNotebook* m_modules = nullptr;
    CVantrelPage* m_vantrelPage = nullptr;
    CTamrixPage* m_tamrixPage = nullptr;
    CGrdPublicPage* m_grdPublicPage = nullptr;
    CKelbrinPage* m_kelbrinPage = nullptr;
    CPersoPage* m_persoPage = nullptr;
    wxNotebook* m_laboratories = nullptr;
    CKVORNPage* m_kvornPage = nullptr;
    CDostranePage* m_dostranePage = nullptr;
    CZURPage* m_zurPage = nullptr;
    CGruvelPage* m_gruvelPage = nullptr;
    CBitmapLink* m_dataCentreLogo = nullptr;
    CBitmapLink* m_laboratoryLogo = nullptr;
};

}  // namespace vtr
