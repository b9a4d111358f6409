#pragma once
// Allied air moves, reconnaissance and airborne drops of the operation phase. Traces go to channel
// 21 under CFUSAAIROPERATION. Each returns 1 once it has handed a mission to the main frame
// (TurnStep::AlliedAirMission with an AirMissionOrder) through the document's step poster, else 0.
// It keeps no state of the game.
class CTamrelDoc;
struct LandAttackOrder;

class CAlliedAirMoveThinking {
public:
    explicit CAlliedAirMoveThinking(CTamrelDoc& doc) : m_doc(doc) {}

    // Aircraft transfer, PBY moves, C47 moves, reconnaissance: the first that starts a mission.
    int ThinkAirMove();
    // Aircraft forward along an air route drawn at random from the Allied advance routes.
    int ThinkAircraftTransfer();
    // Flying boats to the relay and resident bases short of their quota; a source keeps 12.
    int ThinkPbyMove();
    // C47s from "ﾊﾟﾄﾅ" to "ﾓｰﾙﾒﾝ", or when that fails from "ﾃﾞﾘｰ" to "ﾊﾟﾄﾅ".
    int ThinkC47Move();
    int TryC47Move(const char* from, const char* to);
    // Once a turn: a base or a fleet, drawn by an even roll, scouts; the other kind is not tried.
    int ThinkReconnaissance();
    int TryBaseReconnaissance();
    int TryFleetReconnaissance();
    // Paratroops open the land attack of the order: on 1 the drop carries the order's units with
    // it and the attack opens where it lands.
    int ThinkAirborneOperation(LandAttackOrder& order);

private:
    CTamrelDoc& m_doc;
};
