\* Un problème
   sur deux lignes *\
Maximize
 obj: x + y
Subject To
 c1: x + 2 y <= 4
 c2: 3 x + y <= 6
End
