#pragma once
// What the toolkit says on its own: the modal boxes that reach the screen (a hook on every modal
// run, which records the box and closes it at once, so a test never hangs on one) and the
// program's log target for wx's messages, writing into a file the test reads.

#include "platform/ToolkitLog.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vtr::test {

class ModalBoxRecorder : public wxModalDialogHook {
public:
    ModalBoxRecorder() { Register(); }
    ~ModalBoxRecorder() override { Unregister(); }
    ModalBoxRecorder(const ModalBoxRecorder&) = delete;
    ModalBoxRecorder& operator=(const ModalBoxRecorder&) = delete;

    // Title, a newline, and for a message box its text.
    const std::vector<std::string>& Boxes() const { return m_boxes; }

protected:
    int Enter(wxDialog* dialog) override
    {
        std::string box = std::string(dialog->GetTitle().utf8_str());
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            box += "\n" + std::string(message->GetMessage().utf8_str());
        m_boxes.push_back(box);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<std::string> m_boxes;
};

// The program's log target for a scope, writing into a temporary file; the previous target
// comes back afterwards.
class CapturedToolkitLog {
public:
    CapturedToolkitLog() : m_file(std::tmpfile()), m_previous(InstallToolkitLog(m_file)) {}
    ~CapturedToolkitLog()
    {
        delete wxLog::SetActiveTarget(m_previous.release());
        std::fclose(m_file);
    }
    CapturedToolkitLog(const CapturedToolkitLog&) = delete;
    CapturedToolkitLog& operator=(const CapturedToolkitLog&) = delete;

    std::string Text() const
    {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text.push_back(static_cast<char>(c));
        std::fseek(m_file, 0, SEEK_END);  // the next message is written after the last
        return text;
    }

private:
    std::FILE* m_file;
    std::unique_ptr<wxLog> m_previous;
};

}  // namespace vtr::test
