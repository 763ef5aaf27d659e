Minimize
 cost: 2 unNomDeQuaranteCaracteresTresTresTresLon + 3 y
Subject To
 d: unNomDeQuaranteCaracteresTresTresTresLon + y >= 4
End
