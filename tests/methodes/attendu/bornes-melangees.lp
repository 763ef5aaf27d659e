\ Problème écrit par tablor au format LP
Maximize
 3 x + 2 y - z
Subject To
 c1: x + y + z <= 4
 c2: x - y >= -3
 z <= 5
Bounds
 x free
 y >= -2
 z >= -1
End
