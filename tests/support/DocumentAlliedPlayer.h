#pragma once
// The Allied computer player over one document, without a frame: for tests that ask it what the
// turn asks (the turn start's battle area and production, a thinking step). The steps its rules
// post are counted and dropped.
//
//     DocumentAlliedPlayer allies(doc);
//     CTamrelDoc::AlliedTurnNews news;
//     RunAlliedTurnStartProduction(doc, &allies.player, news);
#include <memory>

#include "ai/AlliedComputerPlayer.h"
#include "document/TamrelDoc.h"

class DocumentAlliedPlayer : public IAlliedPlayerHost {
public:
    explicit DocumentAlliedPlayer(CTamrelDoc& doc) : m_doc(doc), player(*this) {}
    ~DocumentAlliedPlayer() {
        if (m_doc.m_pAlliedStepPoster == &player) m_doc.m_pAlliedStepPoster = nullptr;
    }
    DocumentAlliedPlayer(const DocumentAlliedPlayer&) = delete;
    DocumentAlliedPlayer& operator=(const DocumentAlliedPlayer&) = delete;

    CTamrelDoc* GetAlliedPlayerDocument() override { return &m_doc; }
    void HandOnAlliedStep(TurnStep, CBasePoint*) override { ++posted; }
    void HandOnAlliedOrder(TurnStep, std::unique_ptr<AlliedOrder>) override { ++posted; }

private:
    CTamrelDoc& m_doc;

public:
    CAlliedComputerPlayer player;
    int posted = 0;
};
