Maximize
 obj: 2 x + 3 y
Subject To
 c1: x + y <= 10
Bounds
 x <= 2
 x <= 3
 y <= 5
End
